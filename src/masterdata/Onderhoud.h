#pragma once
// The record editors of diameters, meshes and supports share one pattern; what differs between
// them is described here, together with the rules that need no window: how a box's text is
// completed when it is left, which row a navigation reads, and what a save writes.

#include "core/Bladeren.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace kk {
class DbVerbinding;
using Parameters = QList<QVariant>;
template <class T> struct Opslag;
template <class T> struct Openstaand;
} // namespace kk

namespace kk::stamtabellen {

struct Veld {
    QString kolom;
    QString label;
    int lengte = 0;               // longest text kept on leaving; 0 = no limit
    QString masker;               // number mask; empty for a text box
    bool eersteToetsWist = false; // the first key after getting the focus empties the box
    bool hoofdletters = false;    // typed a-z become A-Z
    int schaal = 0;               // decimals of the number column
    bool voorraad = false;        // shown only when stock is on
    int rechtsIn = 0;             // right-aligned in this many characters on leaving; 0 = not
    bool maas = false;            // bar description of a mesh
    bool lengteEenheid = false;   // stored in mm, shown in the length unit
    int breedte = 1200;           // box width in twips
    QString labelNaam;            // object name of the label ("" = lblVeld<index>)

    bool IsGetal() const { return !masker.isEmpty(); }
};

struct Stamtabel {
    QString formnaam;
    QString titel;
    QString tabel;
    int breedte = 0;          // window, twips
    int hoogte = 0;
    int voorraadHoogte = 0;   // taken off when stock is off
    bool focusNaLaden = false;
    bool weigertSluiten = false;
    QString verdwenen;        // the message when the row on screen was deleted elsewhere
    QList<Veld> velden;       // velden[k-1] is Tekst(k)
};

// The mask of a mesh length in the length unit.
QString Lengtemasker();

Stamtabel Diameters();
Stamtabel Netten();
Stamtabel Supporten();

// A number laid out by a mask as Opmaken does, except that a number too wide for the mask keeps
// all its digits instead of losing its front.
QString OpmakenHeel(const QString& tekst, const QString& masker);

// The text a box keeps when it is left: right-aligned, cut, formatted, bar description.
QString NaVerlaten(const Veld& veld, const QString& tekst);

// The text a loaded column shows, before the mask is applied.
QString Toonwaarde(const Veld& veld, const QVariant& waarde);
// The value a box's text writes.
QVariant Schrijfwaarde(const Veld& veld, const QString& tekst);

// The row a navigation from huidigNummer lands on (previous and next wrap around), with its ID and
// the columns of the table's boxes; nullopt for the empty screen. Throws kk::DbFout.
std::optional<kk::Rij> Navigeer(const Stamtabel& t, kk::Richting richting, const QString& huidigNummer);

// "update <table> set <shown columns>=? ... where ID=?"
QString Bewaaropdracht(const Stamtabel& t);
// The bound values of the save, in statement order, the ID last.
kk::Parameters Bewaarwaarden(const Stamtabel& t, const QStringList& teksten, double id);

// True when a row other than the one with ID id has the number. Throws kk::DbFout.
bool NummerBezet(const QString& tabel, const QString& nummer, double id);

enum class Bewaaruitkomst {
    Bewaard,    // the row holds the typed values
    Bezet,      // another row has the number: nothing written
    Verdwenen,  // the row was deleted elsewhere: nothing written
};
struct Bewaring {
    Bewaaruitkomst uitkomst = Bewaaruitkomst::Bewaard;
    double id = 0;    // the row's ID; a new row's when saved
    QString nummer;   // the number it was saved with
};
// Saves the record with ID id (a new one when nieuw), through kk::Bewaar: the number check (when
// controleren) and the write run under the table's number reservation, so that another
// workstation cannot take the number between them; a new row's insert and its update are one
// transaction. After a break its commit's mark is looked for; found, the answer names a new
// record's ID and number. onbeslist is the screen's: a save whose outcome
// stayed unknown is looked for before this one writes anything.
kk::Opslag<Bewaring> BewaarRecord(const Stamtabel& t, const QStringList& teksten, double id, bool nieuw,
                                  bool controleren, kk::DbVerbinding& verbinding,
                                  std::optional<kk::Openstaand<Bewaring>>& onbeslist);
kk::Opslag<Bewaring> BewaarRecord(const Stamtabel& t, const QStringList& teksten, double id, bool nieuw,
                                  bool controleren, kk::DbVerbinding& verbinding);

// Deletes the row with that ID, and nothing else, through kk::Bewaar; after a break the row gone
// is the deletion.
kk::Opslag<bool> Verwijder(const QString& tabel, double id, std::optional<kk::Openstaand<bool>>& onbeslist);

} // namespace kk::stamtabellen
