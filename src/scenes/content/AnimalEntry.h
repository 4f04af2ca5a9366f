#pragma once
// One animal of a family as animals.json describes it: its showroom name and price, the colours and
// proportions its model is built from, and the recipe of its synthesised call. Lengths are metres.
#include "platform/audio/Synth.h"

#include <glm/glm.hpp>

#include <string>

struct AnimalEntry {
  struct Colours {
    glm::vec3 body{1.0f};
    glm::vec3 head{1.0f};    // head and snout; the body colour when not given
    glm::vec3 legs{1.0f};    // the body colour when not given
    glm::vec3 accent{1.0f};  // pattern, mane, comb and wattle, tail tip
    glm::vec3 dark{0.1f};    // eyes, nose, hooves
    glm::vec3 horn{1.0f};    // horns, antlers, tusks, beak; the accent colour when not given
    glm::vec3 muzzle{1.0f};  // the end of the snout and the inside of the ears; the head colour when not given
  };

  struct Shape {
    enum class Torso { capsule, box, sphere };
    enum class Ears { none, pointed, round, tall, big, floppy };
    enum class Horns { none, antlers, broadAntlers, horns, noseHorn, ossicones };
    enum class Mane { none, lion, ridge };
    enum class Pattern { none, stripes, spots, wool };
    enum class Tail { thin, bushy, puff, curly, tuft, fan };
    // The snout's shape: a slim tapering one ending in a round nose (deer, fox, wolf), a long one with
    // a broad soft end and nostrils (horse, zebra), a short round one with a big nose (bear, sheep),
    // two whisker pads under a small nose (cats, rabbit), a broad flat one (cow, rhino), a pig's disc,
    // or a moose's overhanging nose.
    enum class Muzzle { pointed, elongated, round, cat, broad, disc, bulbous };
    enum class Feet { hooves, paws };

    float bodyLength = 1.6f;
    float bodyHeight = 0.8f;
    float bodyWidth = 0.7f;
    float legLength = 0.8f;
    float legThickness = 0.18f;
    int legs = 4;  // 4, or 2 for a bird
    float neckLength = 0.4f;
    float neckAngle = 35.0f;  // degrees the neck leans forward from upright
    float headSize = 0.5f;
    float snoutLength = 0.0f;
    float tailLength = 0.3f;
    Torso torso = Torso::capsule;
    Ears ears = Ears::none;
    Horns horns = Horns::none;
    Mane mane = Mane::none;
    Pattern pattern = Pattern::none;
    int patternCount = 0;
    Tail tail = Tail::thin;
    Muzzle muzzle = Muzzle::round;
    Feet feet = Feet::hooves;  // a bird's feet are its own
    bool trunk = false;
    bool tusks = false;
    bool beak = false;
    bool comb = false;
    bool wattle = false;
    bool wings = false;
  };

  // A call of `repeats` equal syllables filling `length` seconds: a tone sliding from `pitch` by
  // `sweep` hertz, with `noise` (0..1) of breath mixed in.
  struct Call {
    float pitch = 300.0f;
    float sweep = 0.0f;
    float noise = 0.0f;
    float length = 0.6f;
    int repeats = 1;
    Waveform wave = Waveform::Sawtooth;
  };

  std::string name;
  int price = 0;
  Colours colours;
  Shape shape;
  Call call;
};
