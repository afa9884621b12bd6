// Every text the program's screens look up must be in the text file that a new database is
// loaded with, in Dutch, English and German.
#include "Afdrukopzet.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "app/Schermen.h"
#include "core/Database.h"
#include "core/MDIKnikkaarten.h"
#include "core/Register.h"
#include "core/Vertaal.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "core/frmLogin.h"
#include "core/frmSplash.h"
#include "core/frmTimer.h"
#include "core/frmVerbinding.h"
#include "search/frmZoeken.h"
#include "printing/frmKnikkaart.h"
#include "printing/frmLabels.h"
#include "printing/frmTotaalstaat.h"
#include "printing/frmTotaalstaat2.h"
#include "schema/Begintekst.h"
#include "schema/Tabeldefinitie.h"
#include "schema/frmSetup.h"
#include "shapes/frmMachine.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QMdiSubWindow>
#include <QSet>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

// Every form of the program, each made as the program makes it: the screens of the menus
// through the registry, the dialogs that the editor's buttons open with their context as
// child windows, and the windows of their own, also those no command opens. The windows of
// their own are handed back, shown.
std::vector<std::unique_ptr<QWidget>> OpenAlleFormulieren(MDIKnikkaarten& hoofd)
{
    for (const QString& naam : kk::Register::Schermnamen()) {
        // The main window's first activation has opened the editor already.
        if (naam == "frmAlgemeen" && !hoofd.Vensters()->subWindowList().isEmpty()) continue;
        if (!hoofd.OpenScherm(naam)) qWarning("not opened: %s", qPrintable(naam));
        QCoreApplication::processEvents();
    }
    const QString posten = QStringLiteral("P00000001");
    const QList<kk::Kindvenster*> dialogen{
        new frmLabels({"0001 Brug", 1, posten, "0001  Brug", "01    Poer", "0001  Wand"}),
        new frmKnikkaart({"0001 Brug", 1, posten, "0001  Brug", "01    Poer", "", "N"}),
        new frmTotaalstaat({"0001 Brug", " 1"}),
        new frmTotaalstaat2({"0001 Brug", " 1", "N"}),
        new frmMachine({1, 1, posten, "0001  Brug", "01    Poer"}),
    };
    for (kk::Kindvenster* d : dialogen) {
        hoofd.ToonKind(d);
        QCoreApplication::processEvents();
    }
    std::vector<std::unique_ptr<QWidget>> los;
    los.emplace_back(new frmLogin);
    los.emplace_back(new frmSplash);
    los.emplace_back(new frmTimer);
    los.emplace_back(new frmVerbinding);
    los.emplace_back(new frmSetup(&hoofd));
    los.emplace_back(new frmZoeken("TALEN", 1));
    los.emplace_back(new frmZoeken("KNIKKAART"));
    for (auto& w : los) {
        w->show();
        QCoreApplication::processEvents();
    }
    return los;
}

} // namespace

class TstTeksten : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(QDir::temp().filePath("kk-geen-check.it"));
        kk::RegistreerSchermen();
        QStringList tabellen;
        VulTabelnamen();
        for (int i = 1; i <= 15; ++i) tabellen << Tabelnamen[i];
        db = std::make_unique<kk::Testdatabase>("app_teksten", tabellen);
        QVERIFY(db->ok());
        QString posten = QStringLiteral("P00000001");
        MaakTabel(posten);
        LeesParameters();
    }
    void cleanupTestCase() { db.reset(); }

    void tekstbestandIsLeesbaar()
    {
        bool ok = false;
        int regel = 0;
        const auto teksten = LeesTekstbestand(KK_TEKSTBESTAND, &ok, &regel);
        QVERIFY2(ok, qPrintable(QStringLiteral("regel %1").arg(regel)));
        // One line per key and kind: a second would become a second row of the text table.
        QSet<QString> gezien;
        for (const auto& t : teksten) {
            QString sleutel = t.basis + '\t' + t.soort;
            QVERIFY2(!gezien.contains(sleutel), qPrintable("dubbel: " + sleutel));
            gezien.insert(sleutel);
        }
    }

    void elkeSchermtekstStaatInHetBestand()
    {
        QSet<QString> gevraagd;
        ZetVertaalWaarnemer([&](const QString& basis, const QString& soort) { gevraagd.insert(basis + '\t' + soort); });
        {
            MDIKnikkaarten hoofd;
            hoofd.show();
            QApplication::setActiveWindow(&hoofd);
            QTRY_VERIFY(hoofd.IsGeactiveerd());
            auto los = OpenAlleFormulieren(hoofd);
            // Windows that refuse to close are taken down with the main window.
            for (QMdiSubWindow* sub : hoofd.Vensters()->subWindowList()) delete sub;
        }
        ZetVertaalWaarnemer({});

        QHash<QString, Tekstregel> bestand;
        bool ok = false;
        for (const auto& t : LeesTekstbestand(KK_TEKSTBESTAND, &ok)) bestand.insert(t.basis + '\t' + t.soort, t);
        QStringList ontbreekt, onvolledig;
        for (const QString& sleutel : gevraagd) {
            auto it = bestand.constFind(sleutel);
            if (it == bestand.constEnd()) ontbreekt << sleutel;
            else if (it->ne.isEmpty() || it->en.isEmpty() || it->du.isEmpty()) onvolledig << sleutel;
        }
        ontbreekt.sort();
        onvolledig.sort();
        // With KK_TEKSTEN_UIT set, the missing texts are written there as lines of the file,
        // with the Dutch text the screens passed, for a translator to complete.
        if (QString uit = qEnvironmentVariable("KK_TEKSTEN_UIT"); !uit.isEmpty()) {
            QFile f(uit);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const QString& sleutel : ontbreekt + onvolledig) {
                kk::Recordset r;
                r.Open(Verbinding, "select NE from TALEN where BASIS=? and SOORT=? order by ID",
                       {sleutel.section('\t', 0, 0), sleutel.section('\t', 1, 1)});
                QString ne = r.Eof() ? QString() : r.Tekst(0);
                if (ne.isEmpty() && bestand.contains(sleutel)) ne = bestand.value(sleutel).ne;
                f.write((sleutel + '\t' + ne + "\t\t\n").toUtf8());
            }
        }
        if (!ontbreekt.isEmpty()) qWarning().noquote() << "Ontbreekt:\n" + ontbreekt.join('\n');
        if (!onvolledig.isEmpty()) qWarning().noquote() << "Onvolledig:\n" + onvolledig.join('\n');
        QVERIFY(!gevraagd.isEmpty());
        QVERIFY(ontbreekt.isEmpty());
        QVERIFY(onvolledig.isEmpty());
    }

    // A new shop's database holds the file's texts: no form shows a marker, in any of the
    // three languages, and no window has two controls on one "&" shortcut.
    void schermenZonderMarkeringMetEigenSneltoetsen()
    {
        bool ok = false;
        const auto teksten = LeesTekstbestand(KK_TEKSTBESTAND, &ok);
        QVERIFY(ok);
        QStringList fouten;
        for (const QString taal : {"DU", "NE", "EN"}) {
            // Each language meets the forms on a new shop's database: a key missing from the file
            // shows its marker on the first opening, in Dutch too.
            Uitvoeren("delete from TALEN");
            LaadTeksten(teksten);
            TekstenVernieuwen();
            Taalcode = taal;
            MDIKnikkaarten hoofd;
            hoofd.show();
            QApplication::setActiveWindow(&hoofd);
            QTRY_VERIFY(hoofd.IsGeactiveerd());
            auto los = OpenAlleFormulieren(hoofd);
            // The Dutch captions are the program's own; the translations must keep shortcuts apart.
            bool toetsen = taal != "NE";
            fouten << Controleer(&hoofd, taal + " hoofdvenster", true, toetsen);
            QSet<QString> gezien;
            for (QMdiSubWindow* sub : hoofd.Vensters()->subWindowList()) {
                fouten << Controleer(sub->widget(), taal + " " + sub->widget()->objectName(), false, toetsen);
                gezien << sub->widget()->objectName();
            }
            for (auto& w : los) {
                fouten << Controleer(w.get(), taal + " " + w->objectName(), false, toetsen);
                gezien << w->objectName();
            }
            for (const char* naam : {"frmLabels", "frmKnikkaart", "frmTotaalstaat", "frmTotaalstaat2", "frmMachine",
                                     "frmLogin", "frmSplash", "frmTimer", "frmVerbinding", "frmSetup", "frmZoeken"})
                if (!gezien.contains(naam)) fouten << taal + ": " + naam + " niet geopend";
            for (const QString& naam : kk::Register::Schermnamen())
                if (!gezien.contains(naam)) fouten << taal + ": " + naam + " niet geopend";
            for (QMdiSubWindow* sub : hoofd.Vensters()->subWindowList()) delete sub;
        }
        Taalcode = "DU";
        fouten.removeDuplicates();
        if (!fouten.isEmpty()) qWarning().noquote() << fouten.join('\n');
        QVERIFY(fouten.isEmpty());
    }

private:
    static QChar Sneltoets(const QString& tekst)
    {
        for (int i = 0; i + 1 < tekst.size(); ++i) {
            if (tekst[i] != '&') continue;
            if (tekst[i + 1] == '&') { ++i; continue; }
            return tekst[i + 1].toLower();
        }
        return QChar();
    }

    // The markers of missing texts, and shortcuts that two controls of one window share.
    static QStringList Controleer(QWidget* venster, const QString& wie, bool hoofdvenster, bool toetsen)
    {
        QStringList fouten;
        auto markering = [&](const QString& t, const QString& waar) {
            if (t.contains("*--")) fouten << wie + ": " + waar + " \"" + t + "\"";
        };
        markering(venster->windowTitle(), "titel");
        QHash<QChar, QString> venstertoetsen;
        auto toets = [&](const QString& t, const QString& waar, QHash<QChar, QString>& tabel) {
            QChar c = Sneltoets(t);
            if (c.isNull()) return;
            if (!toetsen) return;
            if (tabel.contains(c)) fouten << wie + ": &" + c + " bij " + tabel[c] + " en " + waar;
            else tabel.insert(c, waar);
        };
        // The main window's own controls are its menus; its child windows are checked apart.
        for (QWidget* w : hoofdvenster ? QList<QWidget*>() : venster->findChildren<QWidget*>()) {
            markering(w->toolTip(), w->objectName() + " tip");
            if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i) markering(c->itemText(i), w->objectName());
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i) {
                    markering(tabs->tabText(i), w->objectName());
                    markering(tabs->tabToolTip(i), w->objectName() + " tip");
                }
            QString t;
            if (auto* b = qobject_cast<QAbstractButton*>(w)) t = b->text();
            else if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w)) t = g->title();
            if (t.isEmpty()) continue;
            markering(t, w->objectName());
            // Only what the user can reach competes for a shortcut.
            if (w->isVisibleTo(venster) && w->isEnabled()) toets(t, w->objectName(), venstertoetsen);
        }
        for (QTableWidget* g : hoofdvenster ? QList<QTableWidget*>() : venster->findChildren<QTableWidget*>()) {
            for (int k = 0; k < g->columnCount(); ++k)
                if (auto* item = g->horizontalHeaderItem(k)) {
                    markering(item->text(), g->objectName());
                    markering(item->toolTip(), g->objectName() + " tip");
                }
            // Row captions, such as those of a totals grid, are texts of the window too.
            for (int r = 0; r < g->rowCount(); ++r)
                for (int k = 0; k < g->columnCount(); ++k)
                    if (auto* item = g->item(r, k)) markering(item->text(), g->objectName());
        }
        if (hoofdvenster) {
            QHash<QChar, QString> balk;
            for (QAction* a : static_cast<QMainWindow*>(venster)->menuBar()->actions())
                if (a->isVisible()) toets(a->text(), a->menu() ? a->menu()->objectName() : a->objectName(), balk);
            for (QMenu* m : venster->findChildren<QMenu*>()) {
                markering(m->title(), m->objectName());
                QHash<QChar, QString> inMenu;
                for (QAction* a : m->actions()) {
                    if (a->isSeparator()) continue;
                    markering(a->text(), a->objectName());
                    markering(a->toolTip(), a->objectName() + " tip");
                    if (a->isVisible()) toets(a->text(), a->objectName(), inMenu);
                }
            }
        }
        return fouten;
    }
};

KK_TESTSUITE(tst_teksten, TstTeksten, Widgets)
#include "tst_teksten.moc"
