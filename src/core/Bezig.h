#pragma once
// The program shows itself busy while this stands: the mouse pointer waits over every window.
// The screen cannot repaint while a statement runs on the one thread, but the pointer is drawn by
// the window system and changes at once. Nested ones stand as one; on another thread than the
// screens', and without screens, it does nothing. Nested ones cost a count: only the outermost
// sets the pointer and gives it back.

namespace kk {

class Bezig {
public:
    Bezig();
    ~Bezig();
    Bezig(const Bezig&) = delete;
    Bezig& operator=(const Bezig&) = delete;

private:
    bool gezet = false;
};

} // namespace kk
