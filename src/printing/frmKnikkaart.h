#pragma once
// The bending-schedule print dialog "Knikkaarten printen": the range of schedules of one part,
// the sheet mode and the language; OK hides it and prints the run.

#include "core/Bereikvenster.h"
#include "core/Posttabel.h"
#include "printing/Knikkaartberekening.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the editor hands the dialog when it makes it: the part whose schedules print and the
// texts of the page heads.
struct Knikkaartcontext {
    QString wat;  // shown at the top of the dialog
    qint64 onderdeelID = 0;
    kk::Posttabel posttabel;  // the project's post table
    QString prnaam, odnaam, oanaam;
    QString netto;  // "N": the totals sum gross weights
};

class frmKnikkaart : public kk::Bereikvenster {
    Q_OBJECT
public:
    explicit frmKnikkaart(const Knikkaartcontext& context, QWidget* ouder = nullptr);

    const Knikkaartcontext& Context() const { return context; }

    // Controls (Tekst[1] to Tekst[3]; index 0 unused).
    QLabel* lblWat;
    QLabel* lblVan;
    QLabel* lblTot;
    QLabel* Label1;
    std::array<QLineEdit*, 4> Tekst{};
    std::array<QRadioButton*, 2> Option1{};
    QPushButton* cmdCancel;
    QPushButton* cmdOK;
    QPushButton* cmdDummy;
    QComboBox* Lijstsoort;
    QComboBox* Machine;

    // The totals of the runs of this dialog.
    kk::knikkaart::Totalen Totalen;
    bool Duits = false;

public slots:
    void cmdCancel_Click();
    void cmdOK_Click();
    void cmdDummy_Click();
    void Lijstsoort_Click();

public:
    // The run: asks the copies and prints the schedules in the range.
    void Printen();

    // Six weights of a schedule (0 bars and the rest, 1 auxiliary reinforcement, 2 meshes,
    // 3 supports and construction items, 4 sundries, 5 their sum) on three rows: 0 the
    // schedule, 1 a subtotal, 2 the total. No command of the dialog uses them.
    std::array<std::array<double, 6>, 3> Gewichten{};
    // Adds the gross weights of a schedule's posts to row 0. A failed read is reported.
    void Gewichtentellen(double knikkaartID);
    // Prints the six weights of a row at y; rows 0 and 1 then go into the next row.
    void Printgewichten(int y, int rij);

    void Annuleren() override { cmdCancel_Click(); }

protected:
    void Geladen() override;
    void Verlaten(int index) override;
    bool Aanvaard(int index, const QString& tekst) override;
    void Uitvoeren() override;

private:
    void PasBereikvakkenAan();

    Knikkaartcontext context;
};
