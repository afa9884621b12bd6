#pragma once
// How a print fills its pages: a page begins only when something goes on it, a piece that
// would reach below the break height goes to the next page, and every page gets its head (and,
// when it is full, its foot). The prints keep what they draw; this keeps when a page turns.
//
// Positions are the print's own: twips for most, a count of rows or labels for prints that
// count. A piece is placed with Plaats(hoogte) before it is drawn at y, and y is moved past it
// by the print.

#include <functional>

namespace kk {

class Afdrukvlak;

class Paginaloop {
public:
    // Turns the pages of vlak; without one, of the program's printer as it is at that moment.
    explicit Paginaloop(Afdrukvlak* vlak = nullptr) : vlak(vlak) {}

    // Begins the job before the first page. Without it the job runs already and the first page
    // is the one in front.
    std::function<void()> opdracht;
    // Draws the head of a new page (blad: its number) and may move y below the head.
    std::function<void(int blad)> kop;
    // Closes a page that is full, before it turns. A page ended by Breek() gets no foot here:
    // the print has closed it already.
    std::function<void()> voet;

    double boven = 0;  // y on a new page before its head
    double onder = 0;  // the break height: a piece reaching below it goes to the next page
    double y = 0;      // where the next piece goes
    int blad = 0;      // pages begun; a print that numbers its pages per section sets it back

    // The page is full for a piece of this height at y: a page holding nothing below its head
    // (at or above leeg) is never full, so a piece too high for any page still goes on one.
    static bool Vol(double y, double hoogte, double onder, double leeg = 0)
    {
        return y > leeg && y + hoogte > onder;
    }

    // Room for a piece of this height at y: the first piece begins the first page, a piece that
    // would reach below the break height closes the page with its foot and stands under the
    // next head.
    void Plaats(double hoogte = 0);
    // The page is done: the next piece goes on a new page, and without one no page turns.
    void Breek() { open = false; }
    // A new page now, under its head; the open page is closed with its foot first.
    void Volgende();
    // The page in front is open already (the job put something on it) and the pieces go on at
    // y; none is full before something stands below its top.
    void GaVerder(double y);

    bool Begonnen() const { return begonnen; }  // a page has been begun, the job with it
    bool Open() const { return open; }

private:
    void NieuwBlad();

    Afdrukvlak* vlak;
    bool begonnen = false;
    bool open = false;
    double kopOnder = 0;  // y under the head of the open page
};

} // namespace kk
