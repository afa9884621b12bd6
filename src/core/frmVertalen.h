#pragma once
// The translation editor: every key of one kind of text with its Dutch, English and German
// text from TALEN; one text at a time is edited in a small frame over the grid.

#include "core/Kindvenster.h"
#include "core/Vertaalbeheer.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmVertalen : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmVertalen(QWidget* ouder = nullptr);

    QGroupBox* frmSoort;
    QLabel* Label1;
    QComboBox* cmbSoort;
    // Row 0 of the grid is its header; grid row r shows record r + 1.
    QTableWidget* Grid;
    QGroupBox* Raam;
    QLabel* Label4;
    QLineEdit* txtBasis;
    QLabel* lblNederlands;
    QLineEdit* txtNederlands;
    QLabel* lblTaal;
    QLineEdit* txtBewerken;
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdDefault;

    int Taalkolom = 0;      // grid column last clicked: 0 key, 1 NE, 2 EN, 3 DU
    qlonglong TekstID = 0;  // TALEN ID of the row last clicked
    int TekstRij = -1;      // and its grid row

    // Lists the texts of one kind.
    void VulGrid(const QString& soort);

public slots:
    void Grid_Click(int rij, int kolom);
    void cmdOK_Click();
    void cmdAnnuleren_Click();

protected:
    void Geladen() override;

private:
    // Writes the text into the language column (0: all three) of the row last clicked and shows
    // the outcome; true when it is stored.
    bool Bewaar(int taalkolom, const QString& tekst);
    // A save whose outcome the server could not tell yet: the same save again looks first.
    std::optional<kk::Openstaand<modKnikkaarten::Vertaalopslag>> onbeslist;
};
