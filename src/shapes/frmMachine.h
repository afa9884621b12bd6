#pragma once
// "Aanmaak machine bestand": the shaped-bar posts of one part, selected with the mouse and
// written to a BF2D bending-machine file.

#include "core/Kindvenster.h"

class QLabel;
class QPushButton;
class QTableWidget;

class frmMachine : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmMachine(QWidget* ouder = nullptr);

    // Hand-over from the editor, set before the form is shown.
    QLabel* PRNAAM;     // project number in six characters and its description
    QLabel* ODNAAM;     // part number in six characters and its description
    QLabel* Project;    // " " and the project ID
    QLabel* Onderdeel;  // " " and the part ID
    QLabel* Post;       // the project's post table

    QTableWidget* Grid;
    QPushButton* cmdCancel;
    QPushButton* cmdOpbouwen;

    void VulGrid();
    // A press on the grid: row -1 is the header row.
    void GridMuisKlik(int rij, int kolom, Qt::MouseButton knop);
    bool IsGeselecteerd(int rij) const;  // rij counts from 1, as the grid's post rows
    int AantalRijen() const;             // post rows
    void Opbouwen();                     // the click of "&Opbouwen"

protected:
    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void KleurRij(int rij, bool grijs);
};
