#include "printing/frmTotaalstaat.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/Opmaak.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Bereikvakken.h"
#include "printing/Staatdruk.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <cmath>

using namespace modKnikkaarten;
using kk::Twips::NaarPixels;
using kk::Twips::Plaats;
namespace ks = kk::staten;

frmTotaalstaat::frmTotaalstaat(const Oudestaatcontext& c, QWidget* ouder)
    : Kindvenster(QStringLiteral("frmTotaalstaat"), QStringLiteral("Staten printen"), ouder), context(c)
{
    setFixedSize(NaarPixels(4200), NaarPixels(2700));
    Wat = new QLabel(this);
    Wat->setObjectName(QStringLiteral("Wat"));
    Wat->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Wat->setGeometry(Plaats(0, 120, 4200, 285));

    auto label = [this](const char* naam, const char* tekst, int boven) {
        auto* l = new QLabel(QString::fromLatin1(tekst), this);
        l->setObjectName(QString::fromLatin1(naam));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(Plaats(120, boven, 1700, 285));
        return l;
    };
    const int boven[] = {0, 540, 900, 1260};
    const int breedte[] = {0, 375, 375, 2100};
    label("lblVan", "Van onderdeel", boven[1]);
    label("lblTot", "T/m onderdeel", boven[2]);
    lblKnikkaarten = label("lblKnikkaarten", "KK selektie", boven[3]);
    for (int i = 1; i <= 3; ++i) {
        Tekst[i] = new QLineEdit(this);
        Tekst[i]->setObjectName(QStringLiteral("Tekst_%1").arg(i));
        Tekst[i]->setGeometry(Plaats(1920, boven[i], breedte[i], 285));
        Tekst[i]->installEventFilter(this);
    }
    kk::BeperkTekens(Tekst[1], 2);
    kk::BeperkTekens(Tekst[2], 2);

    // Only the totals list prints: the choice lies disabled outside the window.
    auto* groep = new QButtonGroup(this);
    const char* opties[] = {"Totaalstaat", "Diameterstaat"};
    for (int i = 0; i < 2; ++i) {
        Optie[i] = new QRadioButton(QString::fromLatin1(opties[i]), this);
        Optie[i]->setObjectName(QStringLiteral("Optie_%1").arg(i));
        Optie[i]->setGeometry(Plaats(4500, 300 * i, 1500, 240));
        Optie[i]->setEnabled(false);
        groep->addButton(Optie[i], i);
    }
    Optie[0]->setChecked(true);

    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Plaats(1680, 1920, 975, 300));
    cmdCancel->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Plaats(2760, 1920, 975, 300));
    cmdDummy = new QPushButton(this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->setGeometry(Plaats(360, 2880, 100, 100));
    cmdDummy->setFocusPolicy(Qt::NoFocus);

    setTabOrder(cmdCancel, Tekst[1]);
    setTabOrder(Tekst[1], Tekst[2]);
    setTabOrder(Tekst[2], Tekst[3]);
    setTabOrder(Tekst[3], cmdOK);

    connect(cmdCancel, &QPushButton::clicked, this, &frmTotaalstaat::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTotaalstaat::cmdOK_Click);
    connect(cmdDummy, &QPushButton::clicked, this, &frmTotaalstaat::cmdDummy_Click);
    for (auto toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(toets), this, this, [this] {
            if (auto* knop = qobject_cast<QPushButton*>(focusWidget())) knop->click();
            else cmdDummy->click();
        });
        s->setContext(Qt::WidgetWithChildrenShortcut);
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &frmTotaalstaat::cmdCancel_Click);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
}

void frmTotaalstaat::Geladen()
{
    Wat->setText(context.wat);
    cmdCancel->setFocus();
    cmdCancel_Click();
}

void frmTotaalstaat::cmdCancel_Click()
{
    Tekst[1]->setText(QStringLiteral("01"));
    Tekst[2]->setText(QStringLiteral("99"));
    Tekst[3]->clear();
    Optie[0]->setChecked(true);
    Tekst[1]->setFocus();
    Tekst_GotFocus(1);
}

void frmTotaalstaat::cmdDummy_Click()
{
    const int volgende = laatsteVak % 3 + 1;
    Tekst_LostFocus(laatsteVak);
    Tekst[volgende]->setFocus();
    Tekst_GotFocus(volgende);
}

void frmTotaalstaat::cmdOK_Click()
{
    for (int i : {1, 2}) Tekst_LostFocus(i);
    if (QString::compare(Tekst[1]->text(), Tekst[2]->text()) > 0) {
        kk::MsgBox(QStringLiteral("Van is groter dan t/m"));
        Tekst[1]->setFocus();
        Tekst_GotFocus(1);
        return;
    }
    Kader(this)->hide();
    Printen();
    Kader(this)->close();
}

void frmTotaalstaat::Printen()
{
    const QString masker = ks::Vultekens(Tekst[3]->text());
    const double projectID = modAlgemeen::Val(context.projekt);
    ks::Staatproject project;
    QList<ks::Staatonderdeel> onderdelen;
    try {
        const auto p = Verbinding.Vraag(QStringLiteral("select ID,NUMID,OMSCHRY,AANNEME,NETTOJN from PROJECT where ID=?"),
                                        {qlonglong(projectID)});
        if (!p.rijen.isEmpty()) {
            project.numid = p.rijen.first().value(1).toString();
            project.omschrijving = p.rijen.first().value(2).toString();
            project.aannemer = p.rijen.first().value(3).toString();
        }
        if (project.numid.isEmpty()) return;
        const auto delen = Verbinding.Vraag(
            QStringLiteral("select ID,NUMID,OMSCHRIJVING from ONDERDEEL where NUMID>=? and NUMID<=? and KOPID=? order by NUMID"),
            {Tekst[1]->text(), Tekst[2]->text(), qlonglong(projectID)});
        for (const auto& d : delen.rijen) {
            ks::Staatonderdeel deel;
            deel.numid = d.value(1).toString();
            deel.omschrijving = d.value(2).toString();
            const auto kaarten = Verbinding.Vraag(
                QStringLiteral("select ID,NUMID,OMSCHRIJVING,TEKENING from KNIKKAART where ONDID=? order by NUMID"),
                {d.value(0).toLongLong()});
            for (const auto& k : kaarten.rijen) {
                if (!ks::Geselecteerd(masker, k.value(1).toString())) continue;
                ks::Staatregel r;
                r.kaartID = k.value(0).toLongLong();
                r.kaartnaam = k.value(1).toString() + QLatin1Char(' ') + k.value(2).toString();
                r.tekening = k.value(3).toString();
                deel.kaarten << r;
            }
            onderdelen << deel;
        }
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    ks::Staatdruk::Oud(Posttabelnaam(projectID), project).DrukOud(onderdelen);
}

void frmTotaalstaat::Tekst_GotFocus(int index)
{
    laatsteVak = index;
    eersteToets = false;
}

void frmTotaalstaat::Tekst_LostFocus(int index)
{
    if (index == 3) return;
    const double n = std::nearbyint(modAlgemeen::Val(Tekst[index]->text()));
    Tekst[index]->setText(QString::number(qint64(std::max(0.0, n))).rightJustified(2, QLatin1Char('0')));
}

bool frmTotaalstaat::Tekst_KeyPress(int index, const QString& tekst)
{
    if (tekst.size() != 1) return true;
    const QChar c = tekst.at(0);
    const bool cijfer = c >= u'0' && c <= u'9';
    if (!cijfer && !(index == 3 && (c == u',' || c == u'-'))) return true;
    if (!eersteToets) {
        eersteToets = true;
        Tekst[index]->setText(tekst);
        return true;
    }
    return false;
}

bool frmTotaalstaat::eventFilter(QObject* object, QEvent* event)
{
    const kk::drukwerk::Bereikhandelingen h{[this] { cmdCancel_Click(); }, [this](int k) { Tekst_GotFocus(k); },
                                            [this](int k) { Tekst_LostFocus(k); },
                                            [this](int k, const QString& t) { return Tekst_KeyPress(k, t); }, {Qt::Key_Delete}, {Qt::Key_Backspace}};
    if (const auto uit = kk::drukwerk::Bereikfilter(object, event, cmdCancel, Tekst, h)) return *uit;
    return Kindvenster::eventFilter(object, event);
}
