#pragma once
// Shared helpers: look-ups, version, test mode, program folder, window placement.

#include <QString>

class QWidget;

namespace modAlgemeen {

// ---- look-ups ---------------------------------------------------------------------------
double ZoekID(const QString& tabel, const QString& kolom, const QString& waarde);
double ZoekIDopNummer(const QString& tabel, const QString& numid);
QString NummerVanID(const QString& tabel, double id);
QString LeesVeld(const QString& tabel, const QString& kolom, const QString& numid);
QString KlantNaam(const QString& numid);
QString ProjectNaam(const QString& numid);
// The column kolom of the first row of a statement the caller writes whole.
QString EersteVeld(const QString& opdracht, const QString& kolom);

// ---- program ----------------------------------------------------------------------------
QString ProgrammaVersie();  // "02.01.00"
QString VersieVoorDatabase();  // "2.1.0"
// True when the database version, read part by part, is newer than the program's.
bool DatabaseIsNieuwer(const QString& databaseversie, int major, int minor, int revisie);

// The folder of the executable; a test may point it elsewhere.
QString ProgrammaMap();
void ZetProgrammaMap(const QString& map);
// The program's own settings file: the executable's name with ".ini".
QString Instellingenbestand();

// The test-mode marker; $KNIKKAARTEN_CHECKBESTAND or "/etc/knikkaarten/check.it".
QString Testbestand();
void ZetTestbestand(const QString& pad);  // also forgets the kept answer
bool Testmodus();

// Starts "updater.exe" from the program folder when it is there; true when started.
bool StartUpdater();

void Vensterpositie(QWidget* venster, bool bewaren);
// The 21-character placement value and its reading, apart from any window.
QString PlaatsingTekst(int breedte, int hoogte, int links, int boven, int toestand);
struct Plaatsing { int breedte = 0, hoogte = 0, links = 0, boven = 0, toestand = 0; };
Plaatsing LeesPlaatsing(const QString& waarde);

void VertaalScherm(QWidget* venster);

} // namespace modAlgemeen
