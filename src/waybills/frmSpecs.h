#pragma once
// frmSpecs is the weight statement per waybill: the waybills since 2010, selected with the mouse, the
// total of the selection, and the print of the selected waybills' weights per class.

#include "core/Kindvenster.h"
#include "core/Selectierooster.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmSpecs : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmSpecs(QWidget* ouder = nullptr);

    kk::Selectierooster* Grid;
    QLineEdit* Tekst;
    QLabel* Label;
    QPushButton* cmdDefault;
    QPushButton* cmdPrinten;
    QPushButton* cmdAnnuleren;

    // Grid rows count from 1 as on a grid with a fixed header row: row r is the table's row r - 1.
    bool IsGeselecteerd(int rij) const;
    void Telgewicht();
    void Printen();
    void Annuleren();

protected:
    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Vullen();
    void Kleur(int rij, bool geselecteerd);
};
