#pragma once
// The one record screen of the master tables: one box per shown column, a tool bar to step
// through the rows in NUMID order, an exact search, New, OK, Annuleren and Delete.

#include "core/Kindvenster.h"
#include "core/Tekens.h"
#include "masterdata/Onderhoud.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kk::stamtabellen {

class Onderhoudsscherm : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit Onderhoudsscherm(const Stamtabel& beschrijving, QWidget* ouder = nullptr);
    ~Onderhoudsscherm() override;

    QLineEdit* Veldvak(int k) const { return Tekst.at(k); }

    // The screen's state, open to the main window's tests and to nobody's writing.
    double HuidigID() const { return huidigID; }
    QString HuidigNummer() const { return huidigNummer; }
    bool NieuwRecord() const { return nieuwRecord; }
    int HuidigVeld() const { return huidigVeld; }
    bool Bewerkt() const;  // a change is pending or the search is open

    void Navigeren(kk::Richting richting);
    void Nieuw();
    void Bewaren();
    void Verwijderen();
    void Zoekopen();
    void Annuleren();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool Sluiten() override;
    void Geladen() override;

private:
    void Wijziging();
    void Verlaten(int k);
    void Vervolledig(int k);
    bool Uniek(int k, bool bijBewaren);
    void Geweigerd(int k);
    void VergeetOnbeslist();
    void Volgendveld();
    void Zoeken_uitvoeren();
    void ZetFocus(int k);

    Stamtabel t;
    QList<Veld> velden;
    std::vector<QLineEdit*> Tekst;  // index 0 unused
    std::vector<QLabel*> Labels;    // index 0 unused
    QFrame* Koers = nullptr;
    std::vector<QToolButton*> Richting;
    QToolButton* cmdNew = nullptr;
    QToolButton* cmdDelete = nullptr;
    QToolButton* cmdZoeken = nullptr;
    QFrame* Zoeken = nullptr;
    QLabel* lblZoeken = nullptr;
    QLineEdit* txtZoeken = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdDummy = nullptr;

    double huidigID = 0;
    QString huidigNummer;
    bool nieuwRecord = false;
    // The save or delete of this record whose outcome stayed unknown, looked for by the next one
    // before it writes anything. It goes when another record is begun or loaded.
    struct Onbeslist;
    std::unique_ptr<Onbeslist> onbeslist;
    int huidigVeld = 0;
    kk::Eerstetoets eerste;
    bool bezig = false;  // a load or save is filling the boxes
    bool sluitend = false;
};

} // namespace kk::stamtabellen

class frmDiameter : public kk::stamtabellen::Onderhoudsscherm {
    Q_OBJECT
public:
    explicit frmDiameter(QWidget* ouder = nullptr);
};

class frmNet : public kk::stamtabellen::Onderhoudsscherm {
    Q_OBJECT
public:
    explicit frmNet(QWidget* ouder = nullptr);
};

class frmSupport : public kk::stamtabellen::Onderhoudsscherm {
    Q_OBJECT
public:
    explicit frmSupport(QWidget* ouder = nullptr);
};
