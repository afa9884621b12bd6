// The menus of the main window and the commands that belong to the main window itself.
#include "core/MDIKnikkaarten.h"

#include "core/Afdrukken.h"
#include "core/Globalen.h"
#include "core/Kindvenster.h"
#include "core/Lijstafdruk.h"
#include "core/Lijstvenster.h"
#include "core/Register.h"
#include "core/Twips.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

const char* const SchermEigenschap = "kkScherm";

QMenu* Menu(QMenuBar* balk, const QString& naam, const QString& titel)
{
    QMenu* m = balk->addMenu(titel);
    m->setObjectName(naam);
    // The menu's own item carries the name too, for the translation, which keys menus by name.
    m->menuAction()->setObjectName(naam);
    return m;
}

QMenu* Submenu(QMenu* ouder, const QString& naam, const QString& titel)
{
    QMenu* m = ouder->addMenu(titel);
    m->setObjectName(naam);
    m->menuAction()->setObjectName(naam);
    return m;
}

QAction* Item(QMenu* menu, const QString& naam, const QString& titel, bool zichtbaar = true)
{
    QAction* a = menu->addAction(titel);
    a->setObjectName(naam);
    a->setVisible(zichtbaar);
    return a;
}

} // namespace

void MDIKnikkaarten::BouwMenus()
{
    QMenuBar* balk = menuBar();
    auto scherm = [this](QAction* a, const QString& naam) {
        a->setProperty(SchermEigenschap, naam);
        connect(a, &QAction::triggered, this, [this, naam] { OpenVanuitMenu(naam); });
        return a;
    };

    QMenu* bestand = Menu(balk, QStringLiteral("menuBestand"), QStringLiteral("&Bestand"));
    Item(bestand, QStringLiteral("mnuKomtrole"), QStringLiteral("Kontrole vrd.muts"), false);
    Item(bestand, QStringLiteral("mnuTimer"), QStringLiteral("Timer aanzetten"), false);
    QAction* afdruk = Item(bestand, QStringLiteral("mnuScherm"), QStringLiteral("&Schermafdruk"));
    afdruk->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(afdruk, &QAction::triggered, this, &MDIKnikkaarten::Schermafdruk);
    QAction* vertaler = Item(bestand, QStringLiteral("mnuVertaler"), QStringLiteral("&Vertalen kode"), false);
    vertaler->setCheckable(true);  // the check mark switches; nothing reads it
    scherm(Item(bestand, QStringLiteral("mnuTabellencheck"), QStringLiteral("&Tabellen controleren"), false),
           QStringLiteral("frmBestandencheck"));
    scherm(Item(bestand, QStringLiteral("mnuPrinter"), QStringLiteral("&Printers")), QStringLiteral("frmPrinter"));
    scherm(Item(bestand, QStringLiteral("mnuTaal"), QStringLiteral("&Taal")), QStringLiteral("frmTaal"));
    QAction* einde = Item(bestand, QStringLiteral("mnuEinde"), QStringLiteral("&Einde"));
    connect(einde, &QAction::triggered, this, &QWidget::close);

    QMenu* knikkaarten = Menu(balk, QStringLiteral("menuKnikkaarten"), QStringLiteral("Knik&kaarten"));
    scherm(Item(knikkaarten, QStringLiteral("mnuAlgemeen"), QStringLiteral("&Algemeen")), QStringLiteral("frmAlgemeen"));
    Item(knikkaarten, QStringLiteral("mnuKnikkaart"), QStringLiteral("&Knikkaart printen"), false);
    Item(knikkaarten, QStringLiteral("mnuTotaalstaat"), QStringLiteral("&Totaalstaat"), false);
    QMenu* symbolen = Submenu(knikkaarten, QStringLiteral("menuZoekenSymbolen"), QStringLiteral("&Zoeken staafsymbolen"));
    symbolen->menuAction()->setProperty(SchermEigenschap, QStringLiteral("frmSymbolen"));
    for (int i = 1; i <= 9; ++i) {
        QString titel = QString::number(i) + (i == 1 ? QStringLiteral("  Buiging") : QStringLiteral("  Buigingen"));
        QAction* a = Item(symbolen, QStringLiteral("mnuSymbolen_%1").arg(i), titel);
        a->setProperty(SchermEigenschap, QStringLiteral("frmSymbolen"));
        connect(a, &QAction::triggered, this, [this, i] {
            // The number of bends plus one: the number of segments the browser shows.
            modKnikkaarten::AantalDelen = qint16(i + 1);
            OpenVanuitMenu(QStringLiteral("frmSymbolen"));
        });
    }
    scherm(Item(knikkaarten, QStringLiteral("mnuZoekproject"), QStringLiteral("&Zoeken projectnummers")),
           QStringLiteral("frmZoekproject"));
    scherm(Item(knikkaarten, QStringLiteral("mnuVrachtbrief"), QStringLiteral("&Vrachtbrieven"), false),
           QStringLiteral("frmVrachtbrief"));

    QMenu* tabellen = Menu(balk, QStringLiteral("menuTabellen"), QStringLiteral("&Tabellen"));
    scherm(Item(tabellen, QStringLiteral("mnuDiameter"), QStringLiteral("&Diameters")), QStringLiteral("frmDiameter"));
    scherm(Item(tabellen, QStringLiteral("mnuStaafsymbolen"), QStringLiteral("&Staafsymbolen")), QStringLiteral("frmStaaf"));
    scherm(Item(tabellen, QStringLiteral("mnuNetten"), QStringLiteral("&Netten")), QStringLiteral("frmNet"));
    scherm(Item(tabellen, QStringLiteral("mnuSupport"), QStringLiteral("&Supporten")), QStringLiteral("frmSupport"));
    scherm(Item(tabellen, QStringLiteral("mnuVertalen"), QStringLiteral("&Vertalen")), QStringLiteral("frmVertalen"));

    QMenu* lijsten = Menu(balk, QStringLiteral("menuLijsten"), QStringLiteral("&Lijsten"));
    scherm(Item(lijsten, QStringLiteral("mnuLijstDiamters"), QStringLiteral("&Diameters")),
           QStringLiteral("frmLijstDiameters"));
    scherm(Item(lijsten, QStringLiteral("mnuStaaflijst"), QStringLiteral("Staafsymbolen")), QStringLiteral("frmStaaflijst"));
    scherm(Item(lijsten, QStringLiteral("mnuLijstnetten"), QStringLiteral("&Netten")), QStringLiteral("frmLijstNetten"));
    scherm(Item(lijsten, QStringLiteral("mnuProjecten"), QStringLiteral("&Projecten")), QStringLiteral("frmProjectenlijst"));
    scherm(Item(lijsten, QStringLiteral("mnuKnikkaarten"), QStringLiteral("&Knikkaarten")),
           QStringLiteral("frmKnikkaartenlijst"));
    scherm(Item(lijsten, QStringLiteral("mnuLijstVrachtbrieven"), QStringLiteral("&Vrachtbrieven"), false),
           QStringLiteral("frmVrachtbrieflijst"));
    scherm(Item(lijsten, QStringLiteral("mnuPrintVrachtbrieven"), QStringLiteral("Printen vracht&brieven"), false),
           QStringLiteral("frmVrachtbriefs"));
    scherm(Item(lijsten, QStringLiteral("mnuSpecs"), QStringLiteral("&Gewichtsopgave"), false),
           QStringLiteral("frmSpecs"));
    QAction* streep = lijsten->addSeparator();
    // A plain line: some styles draw the text of a separator on it.
    streep->setObjectName(QStringLiteral("menuDummylijst"));
    QMenu* letter = Submenu(lijsten, QStringLiteral("menuLetter"), QStringLiteral("Letter&grootte"));
    for (int grootte : {8, 9, 10, 11, 12, 14}) {
        QAction* a = Item(letter, QStringLiteral("mnuGrootte_%1").arg(grootte), QString::number(grootte));
        connect(a, &QAction::triggered, this, [this, grootte] { Lettergrootte(grootte); });
    }
    QAction* lijstprinten = Item(lijsten, QStringLiteral("mnuLijstprinten"), QStringLiteral("&Lijst printen"));
    connect(lijstprinten, &QAction::triggered, this, &MDIKnikkaarten::Lijstprinten);

    vensterlijst = Menu(balk, QStringLiteral("mnuWindows"), QStringLiteral("&Window"));
    connect(vensterlijst, &QMenu::aboutToShow, this, &MDIKnikkaarten::VensterlijstVullen);
    // A screen registered after the menus were made is enabled when its menu opens.
    for (QMenu* m : {bestand, knikkaarten, tabellen, lijsten})
        connect(m, &QMenu::aboutToShow, this, &MDIKnikkaarten::WerkMenusBij);
    WerkMenusBij();
}

void MDIKnikkaarten::WerkMenusBij()
{
    for (QAction* a : findChildren<QAction*>()) {
        QString naam = a->property(SchermEigenschap).toString();
        if (!naam.isEmpty()) a->setEnabled(kk::Register::HeeftScherm(naam));
    }
}

void MDIKnikkaarten::OpenVanuitMenu(const QString& scherm)
{
    // An item of a screen that is not in this build stays disabled; a shortcut can still get here.
    if (!kk::Register::HeeftScherm(scherm)) return;
    OpenScherm(scherm);
}

void MDIKnikkaarten::VensterlijstVullen()
{
    vensterlijst->clear();
    QMdiSubWindow* huidig = vensters->currentSubWindow();
    int nummer = 0;
    for (QMdiSubWindow* sub : vensters->subWindowList(QMdiArea::CreationOrder)) {
        QString titel = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
        QAction* a = vensterlijst->addAction(QStringLiteral("&%1 %2").arg(++nummer).arg(titel));
        a->setCheckable(true);
        a->setChecked(sub == huidig);
        connect(a, &QAction::triggered, this, [this, sub] { vensters->setActiveSubWindow(sub); });
    }
}

QWidget* MDIKnikkaarten::ActiefKind() const
{
    QMdiSubWindow* sub = vensters->currentSubWindow();
    if (!sub) sub = vensters->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void MDIKnikkaarten::Lettergrootte(int grootte)
{
    try {
        kk::ZetLettergrootte(ActiefKind(), grootte);
    } catch (...) {
        // the font-size command passes over its errors
    }
}

void MDIKnikkaarten::Lijstprinten()
{
    try {
        kk::LijstPrinten(ActiefKind());
    } catch (...) {
        // the list print passes over its errors
    }
}

void MDIKnikkaarten::Schermafdruk()
{
    // Every step runs, whatever failed before it: without a child window the job is begun
    // and ended with nothing printed.
    try {
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, 1);
    } catch (...) {
    }
    try {
        if (QWidget* kind = ActiefKind()) {
            QWidget* kader = kk::Kindvenster::Kader(kind);
            QImage beeld = kader->grab().toImage();
            using kk::Twips::VanPixels;
            modAlgemeen::Printer().Plaatje(beeld, 0, 0, VanPixels(kader->width()), VanPixels(kader->height()));
        }
    } catch (...) {
    }
    try {
        modAlgemeen::PrintOpdracht(false, 0, 0);
    } catch (...) {
    }
}

QString MDIKnikkaarten::SchermMaten()
{
    using kk::Twips::VanPixels;
    QString tekst;
    if (QWidget* kind = ActiefKind()) {
        QWidget* kader = kk::Kindvenster::Kader(kind);
        kader->move(0, 0);
        tekst = QStringLiteral("Breed =%1\nHoog =%2").arg(VanPixels(kader->width())).arg(VanPixels(kader->height()));
    }
    if (!isMaximized())
        tekst = QStringLiteral("Breed =%1\nHoog =%2").arg(VanPixels(width())).arg(VanPixels(height()));
    return tekst;
}
