#pragma once
// "Aanmaak machine bestand": the shaped-bar posts of one part, selected with the mouse and
// written to a BF2D bending-machine file.

#include "core/Kindvenster.h"
#include "core/Posttabel.h"
#include "core/Selectierooster.h"

class QLabel;
class QPushButton;
class QTableWidget;

// What the editor hands the form when it makes it.
struct Machinecontext {
    qint64 projectID = 0;
    qint64 onderdeelID = 0;
    kk::Posttabel posttabel;  // the project's post table
    QString prnaam;     // project number in six characters and its description
    QString odnaam;     // part number in six characters and its description
};

class frmMachine : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmMachine(const Machinecontext& context, QWidget* ouder = nullptr);

    const Machinecontext& Context() const { return context; }

    // The project and part, shown at the top once the captions are translated: they are
    // values, never keys.
    QLabel* PRNAAM;
    QLabel* ODNAAM;

    kk::Selectierooster* Grid;
    QPushButton* cmdCancel;
    QPushButton* cmdOpbouwen;

    void VulGrid();
    // A press on the grid: row 0 is the header row, post rows count from 1.
    void GridMuisKlik(int rij, int kolom, Qt::MouseButton knop);
    bool IsGeselecteerd(int rij) const;  // rij counts from 1, as the grid's post rows
    int AantalRijen() const;             // post rows
    void Opbouwen();                     // the click of "&Opbouwen"

    // The weight totals, which no control of the form starts: the selected weight shown in
    // lblGewicht, and the print of the selected schedules' weights per class.
    QLabel* lblGewicht;
    void Telgewichten();
    void PrintSelectie();

protected:
    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void KleurRij(int rij, bool grijs);

    Machinecontext context;
    int geselecteerd = 0;  // rows the last count found selected
};
