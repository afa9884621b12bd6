#pragma once
// Picks the key of a record by a part of its key or description, or a text by its key; a
// window of its own that hands the picked key back to whoever opened it.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kk::stamtabellen {

// True for a table the look-up may search: the texts, or a table of the program's own with the
// columns NUMID and OMSCHRIJVING.
bool IsZoekbareTabel(const QString& tabel);
// The language column of the text search for Vertaaltaal.
QString Taalkolom(int vertaaltaal);
// The search statement; with a search text it has two parameters, the same LIKE pattern twice.
QString Opzoekopdracht(const QString& tabel, int vertaaltaal, bool metTekst);
QStringList Opzoekkolommen(const QString& tabel);

} // namespace kk::stamtabellen

class frmZoeken : public QDialog {
    Q_OBJECT
public:
    // zoektabel names the table; "TALEN" searches the texts in the language of vertaaltaal.
    explicit frmZoeken(const QString& zoektabel, int vertaaltaal = 0, QWidget* ouder = nullptr);

    // Opens the form modal and gives the picked key, empty when none was picked.
    static QString Kies(const QString& zoektabel, int vertaaltaal = 0, QWidget* ouder = nullptr);

    QString Gekozen() const { return gekozen; }
    void Zoek();
    void Kiesrij(int rij);  // a data row, from 0

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString Zoektabel;
    int Vertaaltaal = 0;
    bool geldig = false;
    QString gekozen;
    bool getoond = false;

    QLabel* Label1;
    QLineEdit* zoekTekst;
    QPushButton* cmdZoeken;
    QTableWidget* Grid;
};
