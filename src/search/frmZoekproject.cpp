#include "core/Database.h"
#include "search/frmZoekproject.h"

#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/Kindvenster.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "core/Vertaal.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

using kk::Twips::NaarPixels;
using namespace modKnikkaarten;

using namespace kk::zoeken;

namespace {
// The window's inside: the design's height less its frame and title.
constexpr int Hoogte = 3555 - 345;
}

frmZoekproject::frmZoekproject(QWidget* ouder)
    : kk::Kindvenster(QStringLiteral("frmZoekproject"), QStringLiteral("Opzoeken projecten"), ouder)
{
    cmbVeld = new QComboBox(this);
    cmbVeld->setObjectName(QStringLiteral("cmbVeld"));
    cmbVeld->setEditable(false);
    cmbVeld->setGeometry(NaarPixels(120), NaarPixels(120), NaarPixels(2295), NaarPixels(315));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(NaarPixels(2520), NaarPixels(135), NaarPixels(1575), NaarPixels(285));
    Text1->installEventFilter(this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // The design's list is taller than the window holds below it: it ends a margin above the
    // window's bottom, as the design's list did once it was cut to whole lines.
    List1->setGeometry(NaarPixels(120), NaarPixels(540), NaarPixels(8895), NaarPixels(Hoogte - 540 - 60));
    QFont vast(QStringLiteral("Courier New"));
    vast.setStyleHint(QFont::Monospace);
    vast.setPointSizeF(8.25);
    List1->setFont(vast);
    setTabOrder(Text1, cmbVeld);
    setTabOrder(cmbVeld, List1);
    connect(cmbVeld, &QComboBox::activated, this, &frmZoekproject::KiesVeld);
    setFixedSize(NaarPixels(9150 - 90), NaarPixels(Hoogte));
}

void frmZoekproject::Geladen()
{
    kk::VasteRand(this);
    try {
        for (const QString& k : Zoekkeuzes()) cmbVeld->addItem(Vertaal(k, QStringLiteral("txt"), QString()));
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    // The list must offer its six choices even when their texts cannot be read.
    while (cmbVeld->count() < 6) cmbVeld->addItem(Zoekkeuzes().at(cmbVeld->count()));
    cmbVeld->setCurrentIndex(0);
    KiesVeld(0);
    geladen = true;
    Text1->setFocus();
}

void frmZoekproject::KiesVeld(int index)
{
    keuze = std::clamp(index, 0, 5);
    Kopje();
    if (geladen) Text1->setFocus();
}

void frmZoekproject::Kopje()
{
    List1->clear();
    QString nummer = QStringLiteral("Nummer"), omschrijving = QStringLiteral("Omschrijving");
    try {
        nummer = Vertaal(nummer, QStringLiteral("txt"), QString());
        omschrijving = Vertaal(omschrijving, QStringLiteral("txt"), QString());
    } catch (const kk::DbFout&) {
        // The header keeps its Dutch captions when the texts cannot be read.
    }
    List1->addItem(Zoekregel(nummer, omschrijving, cmbVeld->itemText(keuze), keuze > 1));
}

void frmZoekproject::Zoek()
{
    Kopje();
    try {
        List1->addItems(Zoekresultaat(keuze, Text1->text()));
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    Text1->clear();
}

bool frmZoekproject::eventFilter(QObject* o, QEvent* e)
{
    if (o == Text1 && e->type() == QEvent::KeyPress) {
        // Enter, with any modifier, searches from this box only: not the window-wide kk::EnterEnEscape.
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            Zoek();
            return true;
        }
        if (kk::IsLosseAlttoets(ke)) return true;
    }
    return false;
}
