#pragma once
// The range dialogs that open a list window: a from- and a to-project number (the part fields
// are there but never shown), completed as numbers are, handed to the list window they open.

#include "core/Bereikvenster.h"

#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kk {

class Lijstbereikvenster : public Bereikvenster {
    Q_OBJECT
public:
    QLineEdit* Veld(int k) const { return Tekst.at(k); }
    void Annuleren() override;

protected:
    Lijstbereikvenster(const QString& naam, const QString& titel, bool onderdelen, QWidget* ouder);
    // The range the list window gets from the texts of the fields.
    virtual Lijstbereik Bereik(const QString& van, const QString& tm) const = 0;
    // The list window that OK opens, with its range.
    virtual QWidget* MaakLijst(const Lijstbereik& bereik) const = 0;
    // What "Annuleren" puts in field k (1 from, 2 to), and a field's text completed when left.
    virtual QString Beginwaarde(int k) const;
    virtual QString Aanvullen(int k, const QString& tekst) const;
    // Whether a field's text has the form of a number its completion reads as typed: by default
    // a project number, digits or two letters and digits, with a letter after them or not, of
    // no more digits than the completion keeps.
    virtual bool IsNummervorm(const QString& tekst) const;
    // A number in its form that the list also gets whole, not cut to the range's width.
    bool IsGetal(int k, const QString& tekst) const override;

    void Geladen() override;
    void Verlaten(int k) override;
    void Uitvoeren() override;

    std::vector<QLineEdit*> Tekst;  // 1 to 4; 3 and 4 are the part fields, always hidden
    std::vector<QLabel*> Label;
    QPushButton* cmdCancel;
    QPushButton* cmdOK;
    QPushButton* cmdDummy;
};

} // namespace kk
