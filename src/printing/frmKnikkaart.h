#pragma once
// The bending-schedule print dialog "Knikkaarten printen": the range of schedules of one part,
// the sheet mode and the language; OK hides it and prints the run.
//
// The editor hands over its context by setting the public members below on a new instance and
// then showing it (MDIKnikkaarten::ToonKind). The members are plain values, not captions, so
// that translating the window's captions never touches them; `Wat` is shown once the window
// has loaded.

#include "core/Kindvenster.h"
#include "printing/Knikkaartberekening.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmKnikkaart : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmKnikkaart(QWidget* ouder = nullptr);

    // Handed over by the editor.
    QString Wat;      // shown at the top of the dialog
    QString projekt;  // the part's ID after one blank
    QString Post;     // the project's post table
    QString PRNAAM, ODNAAM, OANAAM;
    QString NETTO;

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

protected:
    void Geladen() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Tekst_GotFocus(int index);
    void Tekst_LostFocus(int index);
    bool Tekst_KeyPress(int index, const QString& tekst);

    int laatsteVak = 1;
    bool eersteToets = false;  // a key has replaced the text since the box got the focus
};
