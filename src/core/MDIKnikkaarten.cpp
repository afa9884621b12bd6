#include "core/Database.h"
#include "core/MDIKnikkaarten.h"

#include "core/Dialogen.h"
#include "core/Kindvenster.h"
#include "core/Register.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStatusBar>

namespace {
MDIKnikkaarten* instantie = nullptr;
}

MDIKnikkaarten::MDIKnikkaarten(QWidget* ouder) : QMainWindow(ouder)
{
    instantie = this;
    setObjectName(QStringLiteral("MDIKnikkaarten"));
    eigenTitel = QStringLiteral("Knikkaarten administratie");
    setWindowTitle(eigenTitel);
    vensters = new QMdiArea(this);
    vensters->setObjectName(QStringLiteral("Vensters"));
    vensters->setBackground(QColor(0x80, 0x80, 0x80));
    // The frame passes a maximized state on from window to window itself (see Geactiveerd):
    // the area's own way maximizes a window that offers no restoring, and one that is still
    // being built.
    vensters->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    connect(vensters, &QMdiArea::subWindowActivated, this, &MDIKnikkaarten::Geactiveerd);
    setCentralWidget(vensters);
    statusbalk = new QStatusBar(this);
    statusbalk->setObjectName(QStringLiteral("Statusbalk"));
    setStatusBar(statusbalk);
    resize(kk::Twips::NaarPixels(12000), kk::Twips::NaarPixels(9000));
    BouwMenus();
}

MDIKnikkaarten::~MDIKnikkaarten()
{
    // QWidget's destructor hides the child windows, which activates the next one; by then this
    // frame is no longer one.
    disconnect(vensters, &QMdiArea::subWindowActivated, this, &MDIKnikkaarten::Geactiveerd);
    if (instantie == this) instantie = nullptr;
}

MDIKnikkaarten* MDIKnikkaarten::Instantie() { return instantie; }

void MDIKnikkaarten::Scherm1() {}

bool MDIKnikkaarten::Laden()
{
    // The default printer is being looked up meanwhile (see ZoekStandaardPrinter).
    if (!modKnikkaarten::Verbinden(true)) return false;
    modKnikkaarten::LeesPrinternamen();
    modAlgemeen::Vensterpositie(this, false);
    return true;
}

namespace {

// A window with a fixed border offers no maximizing, and so no restoring either.
bool KanMaximaliseren(const QMdiSubWindow* sub) { return sub->windowFlags() & Qt::WindowMaximizeButtonHint; }

} // namespace

QMdiSubWindow* MDIKnikkaarten::ToonKind(QWidget* kind)
{
    // A window opened beside a maximized one takes the maximized state over once it has its
    // own size and place, so that restored it stands as itself.
    QMdiSubWindow* naast = vensters->currentSubWindow();
    if (naast && !naast->isMaximized()) naast = nullptr;
    QMdiSubWindow* sub = vensters->addSubWindow(kind);
    const QScopedValueRollback<QMdiSubWindow*> bouw(inOpbouw, sub);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (kind->property("kkVasteRand").toBool())
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint);
    sub->setWindowIcon(windowIcon());
    // The load step may size and place the window, and may give it the focus, which activates
    // it; the frame then follows the window.
    const QPoint gekozen = sub->pos();
    if (auto* k = qobject_cast<kk::Kindvenster*>(kind)) k->Laad();
    QSize maat = kind->size();
    // A place the window kept from its last use stands as it was.
    const bool geplaatst = sub->pos() != gekozen;
    kind->show();
    sub->show();
    QMargins m = sub->contentsMargins();
    sub->resize(sub->size().expandedTo(maat.grownBy(m)));
    if (!geplaatst) {
        // The frame chose the place for the window's smaller first size; grown to its own size
        // it may stick out past the frame's edge, so it moves back in as far as it fits.
        const QSize vlak = vensters->viewport()->size();
        sub->move(std::max(0, std::min(sub->x(), vlak.width() - sub->width())),
                  std::max(0, std::min(sub->y(), vlak.height() - sub->height())));
    }
    if (kind->property("kkVasteRand").toBool()) sub->setFixedSize(sub->size());
    if (naast) Maximaliseer(naast, sub);
    return sub;
}

void MDIKnikkaarten::Maximaliseer(QMdiSubWindow* vorige, QMdiSubWindow* nieuw)
{
    // A window with a fixed border stands at its own size above the maximized one, which stays
    // as it is.
    if (!KanMaximaliseren(nieuw) || nieuw->isMaximized()) return;
    // Not showNormal: the window before may be one that is closing, which must not show again.
    vorige->setWindowState(vorige->windowState() & ~Qt::WindowMaximized);
    nieuw->showMaximized();
}

void MDIKnikkaarten::Geactiveerd(QMdiSubWindow* sub)
{
    // Activation also passes through nothing (the frame itself lost the focus); the window
    // active before that counts. A maximized window that closes passes its state on too.
    if (!sub) return;
    QPointer<QMdiSubWindow> vorige = actief;
    actief = sub;
    if (!vorige || vorige == sub || sub == inOpbouw || !sub->isVisible()) return;
    if (vorige->isMaximized()) Maximaliseer(vorige, sub);
}

QWidget* MDIKnikkaarten::OpenScherm(const QString& naam)
{
    QWidget* w = kk::Register::MaakScherm(naam);
    if (w) ToonKind(w);
    return w;
}

bool MDIKnikkaarten::SluitKinderen()
{
    // One at a time, in the frame's order; a refusal leaves the rest open.
    for (QMdiSubWindow* sub : vensters->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->close()) return false;
    }
    return true;
}

bool MDIKnikkaarten::event(QEvent* e)
{
    bool r = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate && !geactiveerd) EersteKeer();
    return r;
}

void MDIKnikkaarten::EersteKeer()
{
    using namespace modKnikkaarten;
    WerkMenusBij();
    try {
        SchermOpenen(this);
        OpmaakZQW = true;
        if (auto* a = findChild<QAction*>(QStringLiteral("mnuTabellencheck")))
            a->setVisible(modAlgemeen::Testmodus());
        WachttijdNul();
        geactiveerd = true;
        Factuurtaal = qint16(LeesWaarde(QStringLiteral("FAKTUURTAAL")).trimmed().toInt());
        for (const char* naam : {"mnuVrachtbrief", "mnuLijstVrachtbrieven", "mnuPrintVrachtbrieven", "mnuSpecs"})
            if (auto* a = findChild<QAction*>(QString::fromLatin1(naam))) a->setVisible(Parameter::VrachtbrievenAan());
        if (auto* m = findChild<QMenu*>(QStringLiteral("menuTabellen"))) m->menuAction()->setVisible(true);
    } catch (const kk::DbFout& f) {
        geactiveerd = true;
        MeldFout(f);
    }
    setWindowTitle(windowTitle() + " - " + Firmanaam);
    emit EersteActivering();
    OpenScherm(QStringLiteral("frmAlgemeen"));
    // What the start read ahead was for this moment; a later read asks the database again.
    modKnikkaarten::VergeetVoorgelezen();
}

void MDIKnikkaarten::closeEvent(QCloseEvent* e)
{
    if (!SluitKinderen()) {
        e->ignore();
        return;
    }
    modAlgemeen::Vensterpositie(this, true);
    modKnikkaarten::Verbinden(false);
    e->accept();
    QApplication::quit();
}
