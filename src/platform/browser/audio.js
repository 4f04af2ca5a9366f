// Sound starts with the player's first touch or key, as browsers require: Emscripten resumes SDL's
// audio context then. A resume still waiting when the game ends and closes the context is refused by
// the browser; that refusal is no failure of the page, and any other one leaves the game silent only.
if (typeof AudioContext !== "undefined") {
  var resumeAudio = AudioContext.prototype.resume;
  AudioContext.prototype.resume = function () {
    var context = this;
    var resumed = resumeAudio.apply(context, arguments);
    resumed.catch(function (error) {
      if (context.state !== "closed") console.warn("Sound could not start: " + error);
    });
    return resumed;
  };
}
