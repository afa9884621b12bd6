#pragma once
// frmTotaalstaat2, "Printen staten", is the other totals-list screen, the one the editor opens:
// every bending schedule of one project with its weight per list kind, selected with the mouse,
// and the totals lists printed over the selected schedules.

#include "core/Kindvenster.h"
#include "core/Selectierooster.h"
#include "printing/Staatberekening.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// What the editor hands the screen when it makes it.
struct Totaalstaatcontext {
    QString wat;      // the editor's caption, shown at the top
    QString projekt;  // the project's ID after one blank
    QString netto;    // the project's net flag; empty: read from the project
};

class frmTotaalstaat2 : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmTotaalstaat2(const Totaalstaatcontext& context, QWidget* ouder = nullptr);

    const Totaalstaatcontext& Context() const { return context; }

    QLabel* wat;
    std::array<QCheckBox*, 3> chkLijst{};
    kk::Selectierooster* Grid;
    QTableWidget* Gridtotalen;
    std::array<QRadioButton*, 2> Printtaalknop{};  // "Nederlands", "Deutsch"
    QPushButton* cmdAnnuleren;
    QPushButton* cmdPrinten;
    QPushButton* cmdKBBAL;  // never shown

    int Printtaal = 1;  // 0 Dutch, 1 German

    void VulGrid();
    // The totals of the selected rows and of all rows; "&Printen" only with a selection.
    void Telgewichten();
    // A press on the grid: row 0 is the header row, schedule rows count from 1.
    void GridMuisKlik(int rij, int kolom, Qt::MouseButton knop);
    bool IsGeselecteerd(int rij) const;
    int AantalRijen() const;
    // The click of "&Printen": each ticked list, then the screen closes.
    void cmdPrinten_Click();
    // The click of the hidden "&K-B-BA-L": the overview of the selected rows.
    void cmdKBBAL_Click();
    // Prints one list; false when the project is gone (the screen then closes).
    bool PrintStaat(kk::staten::Staatsoort soort, const QString& titel);

protected:
    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void KleurRij(int rij, bool grijs);
    double ProjectID() const;

    Totaalstaatcontext context;
};
