#pragma once
// Screen texts in the user's language, looked up in TALEN by key and kind.

#include <QString>
#include <functional>

namespace modKnikkaarten {

// The text to show for a key of a kind ("cmd", "lbl", "mnu", "opt", "chk", "tit", "txt") in the
// language of Taalcode. A key TALEN does not hold yet is added with its Dutch text; that first
// look-up, and any key without text in the language, gives "*--key--*". Keys count by their
// first 50 characters, trimmed. Throws kk::DbFout when the look-up or the insert fails.
// The texts of the language are read once and kept: after a change to TALEN outside
// Uitvoeren (which notices one itself), TekstenVernieuwen makes the next look-up read them anew.
QString Vertaal(const QString& basis, const QString& soort, const QString& nederlands);

// A message in the user's language: looked up by its Dutch text, of kind "txt", which a new key
// stores as its Dutch text too. Where the language has no text for it yet, or the texts cannot
// be read, the Dutch message: the user is to read what it says, and a marker would only wrap
// the Dutch.
QString Vertaalmelding(const QString& nederlands);

// Forgets the kept texts.
void TekstenVernieuwen();

// "*--" key "--*": what a text that is not there shows.
QString Vertaalmarkering(const QString& basis);

// The TALEN column a language code names: "NE", "EN", "DU" or "TR" in any case. Any other
// code reads the German column, the language a missing or unreadable "Taal.ini" gives, so
// that no made-up code ever becomes part of a statement.
QString Taalkolom(const QString& taalcode);

// Is told every key (as looked up: cut and trimmed) and kind that Vertaal is asked for, before
// the database is asked. An empty function stops it.
using VertaalWaarnemer = std::function<void(const QString& basis, const QString& soort)>;
void ZetVertaalWaarnemer(VertaalWaarnemer waarnemer);

// The verloop remark of a post in the Dutch (duits 0) or German (duits 1) wording.
QString VerloopTekst(const QString& opmerking, qint16 duits);

// Puts the texts Qt writes itself (the Yes, No, OK and Cancel of a message box, the buttons of
// the input and file dialogs) in the language of a code, from Qt's own translations that the
// distribution installs; windows opened afterwards show them. English, the fourth language and a
// missing translation leave Qt's English. A code the language column does not know counts as
// the German it reads.
void LaadQtVertaling(const QString& taalcode);

// Writes the language file: one line with the code. False when it cannot be written.
bool SchrijfTaalbestand(const QString& bestand, const QString& taalcode);

} // namespace modKnikkaarten
