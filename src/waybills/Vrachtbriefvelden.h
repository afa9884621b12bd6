#pragma once
// The fields of the waybill editor, each described once: its column, caption, place, longest
// text and mask. The screen builds its boxes from this table and completes a left box by it.

#include <QString>
#include <QStringList>
#include <vector>

namespace kk::vrachtbrieven {

struct Vrachtbriefveld {
    int index = 0;                // Tekst(index)
    const char* kolom = nullptr;  // the VRACHTBRIEF column; position Kolompositie(index)
    const char* label = nullptr;
    int labelLinks = 0, labelBreedte = 0, labelHoogte = 0;
    int boven = 0, breedte = 0, hoogte = 0;  // the box, at x = 1920
    int lengte = 0;               // Veldlengte: longest text kept on leaving; 0 no limit
    QString masker;               // Veldformaat
    bool eersteToetsWist = false; // the first key after the focus came empties the box
};

// Tekst(1) to Tekst(11) in order; projectbreedte is ParameterW1(0).
std::vector<Vrachtbriefveld> Vrachtbriefvelden(int projectbreedte);

// The VRACHTBRIEF columns of Tekst(1) to Tekst(11), in order: the columns the save writes.
QStringList Veldkolommen();

// The width of the VRACHTBRIEF text column that field veld writes; 0 for a column of another
// type. A saved text never exceeds it.
int Kolomlengte(int veld);

// The VRACHTBRIEF column position that field k shows (1 NUMID ... 11 OPM4).
inline int Kolompositie(int k) { return k; }

// The text a box keeps when it is left: the delivery date completed (empty is today), then cut
// to the field's length, then laid out by its mask.
QString NaVerlaten(const Vrachtbriefveld& veld, const QString& tekst);

} // namespace kk::vrachtbrieven
