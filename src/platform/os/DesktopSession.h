#pragma once
// Whether this run sits in a real desktop session: SDL's video is up on a driver that reaches a display,
// not the offscreen or dummy one. Only then is anything handed to the desktop outside the game (a link
// to the browser, text to the clipboard); headless and offscreen runs keep everything to themselves.
class DesktopSession {
public:
  static bool Exists();
};
