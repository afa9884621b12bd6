#pragma once
// The bundle-label dialog "Knikkaarten labels": the range of schedules of one part, the sheet
// format, the language and the bending machine; OK hides it and prints a label for every post.

#include "core/Bereikvenster.h"
#include "core/Posttabel.h"
#include "printing/Labelsinstellingen.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the editor hands the dialog when it makes it: the part whose schedules print and the
// texts of the label lines.
struct Labelcontext {
    QString wat;  // shown at the top of the dialog
    qint64 onderdeelID = 0;
    kk::Posttabel posttabel;  // the project's post table
    QString prnaam, odnaam, kknaam;
};

class frmLabels : public kk::Bereikvenster {
    Q_OBJECT
public:
    explicit frmLabels(const Labelcontext& context, QWidget* ouder = nullptr,
                       const kk::labels::Labelvarianten& varianten = kk::labels::LeesVarianten());

    const Labelcontext& Context() const { return context; }

    // Controls (Tekst[1] and Tekst[2]; index 0 unused).
    QLabel* lblWat;
    QLabel* lblVan;
    QLabel* lblTot;
    QLabel* Label1;
    QLabel* lblMachine;
    std::array<QLineEdit*, 3> Tekst{};
    QComboBox* cFormaat;
    QComboBox* Combo1;
    std::array<QRadioButton*, 2> Option1{};
    QPushButton* cmdCancel;
    QPushButton* cmdOK;
    QPushButton* cmdDummy;

    bool Duits = false;
    bool Compact = false;  // the company gets the compact label and no machine filter

public slots:
    void cmdCancel_Click();
    void cmdOK_Click();
    void cmdDummy_Click();

public:
    // The run: a label for every post of the schedules in the range.
    void Printen();

    void Annuleren() override { cmdCancel_Click(); }

protected:
    void Geladen() override;
    void Verlaten(int index) override;
    bool Aanvaard(int index, const QString& tekst) override;
    void Uitvoeren() override;

private:
    Labelcontext context;
    kk::labels::Labelvarianten varianten;
};
