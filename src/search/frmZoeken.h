#pragma once
// Picks the key of a record by a part of its key or description, or a text by its key; a
// window of its own that hands the picked key back to whoever opened it.

#include "search/Zoeken.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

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
