#pragma once
// "Printen vrachtbrieven": a range of waybill numbers and a customer, printed in one run or
// written as workbooks when the program folder holds a folder "Excel".

#include "core/Bereikvenster.h"
#include "waybills/Vrachtbriefdruk.h"

#include <QString>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class frmVrachtbriefs : public kk::Bereikvenster {
    Q_OBJECT
public:
    explicit frmVrachtbriefs(QWidget* ouder = nullptr);

    std::array<QLineEdit*, 4> Tekst{};
    std::array<QLabel*, 4> Labels{};
    QPushButton* cmdAnnuleren = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdDummy = nullptr;

    // The range handed to the run: none until the defaults are set.
    std::optional<kk::vrachtbrieven::Batchbereik> Printbereik;
    // What the run gets besides the range; a test may point the workbooks elsewhere.
    kk::vrachtbrieven::Batchopties opties;

    void Annuleren() override;

protected:
    void Geladen() override;
    void Verlaten(int k) override;
    bool IsGetal(int k, const QString& tekst) const override;
    // The hidden field 0 takes keys without the first one emptying it.
    bool Aanvaard(int k, const QString& teken) override { return k >= 1; }
    // A field that still has the focus (OK by its access key) is completed as if it was left; a
    // text put in by code is taken as typed.
    void Voltooien() override;
    void Uitvoeren() override;

private:
    // A field's text as the range takes it; false when it makes no waybill or customer number.
    bool Aanvaard(int k, QString* tekst) const;
    // The last text each field took, given back when what was typed makes no number.
    std::array<QString, 4> Aanvaarde;
};

namespace kk::vrachtbrieven {
// The program's workbook layer as the batch's target.
std::unique_ptr<Werkbladdoel> NieuwWerkboek();
// The options of a run from this program folder: workbooks when it holds "Excel".
Batchopties Standaardopties();
}
