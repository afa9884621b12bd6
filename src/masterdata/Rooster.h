#pragma once
// Grid columns described by a column spec, the grid's generic sort and the list range that a
// range dialog hands its list window.

#include <QString>
#include <QStringList>
#include <Qt>
#include <utility>

class QTableWidget;
class QWidget;

namespace kk::stamtabellen {

// A column spec: the alignment digit, the width in twips in four digits, then the caption.
struct Kolom {
    int uitlijning = 1;
    int breedte = 0;  // twips
    QString kop;
};
Kolom LeesKolomspec(const QString& spec);
QString Kolomspec(int uitlijning, int breedte, const QString& kop);
// The alignment and width of a spec ("10750") followed by its caption translated as "txt".
QString VertaaldeKolomspec(const QString& voorvoegsel, const QString& kop);
// The grid alignment codes: 0-2 left, 3-5 centred, 6-8 right (top, middle, bottom).
Qt::Alignment Uitlijning(int code);

// Columns from the specs; the header row carries the captions, the data rows follow.
void MaakKolommen(QTableWidget* grid, const QStringList& specs);
// Sets a data cell (row from 0) with its column's alignment.
void ZetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst);

// Two cells compare as numbers when both read as numbers, otherwise as texts.
bool LeesAlsGetal(const QString& tekst, double* waarde);
int VergelijkCellen(const QString& a, const QString& b);
// Sorts the data rows ascending by the column, the header staying in place; equal rows keep
// their order.
void SorteerRooster(QTableWidget* grid, int kolom);

// The range of the projects and waybill lists: from and to, each left-aligned in 10.
QString Bereik10(const QString& van, const QString& tm);
std::pair<QString, QString> LeesBereik10(const QString& bereik);
// The range of the schedule list: from and to project, each left-aligned in the width.
QString Projectbereik(const QString& van, const QString& tm, int breedte);
std::pair<QString, QString> LeesProjectbereik(const QString& bereik, int breedte);

// A child window with a fixed border: its frame in the main window gets neither a minimise nor
// a maximise button.
void VasteRand(QWidget* venster);

} // namespace kk::stamtabellen
