#pragma once
// The one set of pictures on the tool buttons of every screen, so that the same action looks
// the same wherever it is offered.

#include <QIcon>
#include <QString>

class QAbstractButton;

namespace kk {

enum class Knopbeeld {
    Eerste, Vorige, Volgende, Laatste,  // moving through the records
    Nieuw, Verwijderen, Zoeken, Opslaan,
    OK, Annuleren,
    Afdrukken, Kopieren,
    Omhoog, Omlaag,                     // to the level above or below
    Machinebestand, Etiketten,
};

// The picture of a tool button: the style's own where it has one, else drawn here.
QIcon Knoppictogram(Knopbeeld beeld);

// Gives the button its picture and tool tip, and no caption.
void ZetKnopbeeld(QAbstractButton* knop, Knopbeeld beeld, const QString& tooltip);

} // namespace kk
