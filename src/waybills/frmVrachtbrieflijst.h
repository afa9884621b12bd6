#pragma once
// The waybill list. frmVrachtbrieflijst, despite its name, is the range dialog; the list itself
// is frmLijstVrachtbrieven, which the dialog's OK opens.

#include "core/Lijstvenster.h"
#include "core/Lijstbereikvenster.h"

class frmVrachtbrieflijst : public kk::Lijstbereikvenster {
    Q_OBJECT
public:
    explicit frmVrachtbrieflijst(QWidget* ouder = nullptr);

protected:
    kk::Lijstbereik Bereik(const QString& van, const QString& tm) const override;
    QWidget* MaakLijst(const kk::Lijstbereik& bereik) const override;
    QString Beginwaarde(int k) const override;
    QString Aanvullen(int k, const QString& tekst) const override;
    bool IsNummervorm(const QString& tekst) const override;
};

class frmLijstVrachtbrieven : public kk::Lijstvenster {
    Q_OBJECT
public:
    // The waybills of the range its dialog hands it.
    explicit frmLijstVrachtbrieven(const kk::Lijstbereik& bereik = {}, QWidget* ouder = nullptr);
    const kk::Lijstbereik& Bereik() const { return bereik; }

protected:
    void Geladen() override;
    // The list keeps its order: a caption click only chooses the column.
    void KopGeklikt(int kolom) override;

private:
    kk::Lijstbereik bereik;
};
