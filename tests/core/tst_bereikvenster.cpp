// What every range dialog shares (the first key, the digit filter, Enter and Escape, the box
// completed when left, the from-to check of OK), in each of the dialogs' three ways with keys;
// and the selection grid's grey rows.
#include "Testprogramma.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "core/Bereikvenster.h"
#include "core/Selectierooster.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <memory>

using Toetsen = kk::Bereikvenster::Toetsen;

namespace {

// A dialog with two range boxes that completes a box to four digits when it is left.
class Proefvenster : public kk::Bereikvenster {
public:
    explicit Proefvenster(Toetsen toetsen, bool vanTm = true)
        : kk::Bereikvenster(QStringLiteral("frmProef"), QStringLiteral("Proef"))
    {
        for (int k : {1, 2}) {
            Tekst[k] = new QLineEdit(this);
            Tekst[k]->setObjectName(QStringLiteral("Tekst_%1").arg(k));
            Tekst[k]->setGeometry(10, 30 * k, 100, 24);
        }
        cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
        cmdCancel->setGeometry(10, 100, 80, 24);
        cmdOK = new QPushButton(QStringLiteral("&OK"), this);
        cmdOK->setGeometry(100, 100, 80, 24);
        connect(cmdOK, &QPushButton::clicked, this, &Proefvenster::OK);
        setTabOrder(cmdCancel, Tekst[1]);
        setTabOrder(Tekst[1], Tekst[2]);
        setTabOrder(Tekst[2], cmdOK);
        resize(200, 140);
        ZetVakken(Tekst, cmdCancel, {1, 2}, toetsen, vanTm);
    }

    void Annuleren() override
    {
        ++annuleringen;
        Tekst[1]->setText(QStringLiteral("0001"));
        Tekst[2]->setText(QStringLiteral("9999"));
        NaarVak(1);
    }

    std::array<QLineEdit*, 3> Tekst{};
    QPushButton* cmdCancel;
    QPushButton* cmdOK;
    int annuleringen = 0;
    int uitgevoerd = 0;

protected:
    void Geladen() override { Annuleren(); }
    void Verlaten(int k) override
    {
        Tekst[k]->setText(Tekst[k]->text().trimmed().rightJustified(4, QLatin1Char('0')));
    }
    bool Aanvaard(int, const QString& teken) override { return toetsen != Toetsen::Afdruk || IsCijfer(teken); }
    void Uitvoeren() override { ++uitgevoerd; }

public:
    Toetsen toetsen = Toetsen::Afdruk;
};

std::unique_ptr<Proefvenster> Open(Toetsen toetsen, bool vanTm = true)
{
    auto w = std::make_unique<Proefvenster>(toetsen, vanTm);
    w->toetsen = toetsen;
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
    return w;
}

// Types the keys: "\b" is Backspace, "^" Alt+X, any other character itself.
void Typ(QWidget* w, const QString& toetsen)
{
    for (QChar c : toetsen) {
        if (c == u'\b') QTest::keyClick(w, Qt::Key_Backspace);
        else if (c == u'^') QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
        else QTest::keyClicks(w, QString(c));
    }
}

} // namespace

class TstBereikvenster : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("kern_bereikvenster", QStringList{"WAARDES", "TALEN"});
        QVERIFY(db->ok());
    }
    void init() { dialogen.berichten.clear(); }
    void cleanupTestCase() { db.reset(); }

    // What typing into box 1, just after it got the focus holding "0001", leaves in it.
    void typen_data()
    {
        QTest::addColumn<Toetsen>("toetsen");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("afdruk: eerste toets vervangt") << Toetsen::Afdruk << "12" << "12";
        QTest::newRow("afdruk: alleen cijfers") << Toetsen::Afdruk << "1a-2" << "12";
        QTest::newRow("afdruk: geweigerd teken wist niet") << Toetsen::Afdruk << "x" << "0001";
        QTest::newRow("afdruk: backspace gaat nergens heen") << Toetsen::Afdruk << "\b" << "0001";
        QTest::newRow("afdruk: alt-toets typt niet") << Toetsen::Afdruk << "^" << "0001";
        QTest::newRow("lijst: eerste toets vervangt") << Toetsen::Lijst << "ab" << "ab";
        QTest::newRow("lijst: backspace wist eerst") << Toetsen::Lijst << "\b" << "";
        QTest::newRow("lijst: backspace daarna gewoon") << Toetsen::Lijst << "12\b" << "1";
        QTest::newRow("lijst: losse alt-toets typt niet") << Toetsen::Lijst << "^" << "0001";
        QTest::newRow("batch: eerste toets vervangt") << Toetsen::Batch << "ab" << "ab";
        QTest::newRow("batch: backspace is geen typen") << Toetsen::Batch << "\b" << "000";
    }
    void typen()
    {
        QFETCH(Toetsen, toetsen);
        QFETCH(QString, keys);
        QFETCH(QString, tekst);
        auto w = Open(toetsen);
        QVERIFY(w);
        QCOMPARE(QApplication::focusWidget(), w->Tekst[1]);
        Typ(w->Tekst[1], keys);
        QCOMPARE(w->Tekst[1]->text(), tekst);
        // Back in the box the first key replaces again.
        QTest::keyClick(w->Tekst[1], Qt::Key_Tab);
        w->Tekst[1]->setFocus();
        QTest::keyClicks(w->Tekst[1], "7");
        QCOMPARE(w->Tekst[1]->text(), QString("7"));
    }

    // Enter and Escape with the focus in box 1 or on OK: where the focus goes and what runs.
    void enterEnEscape_data()
    {
        QTest::addColumn<Toetsen>("toetsen");
        QTest::addColumn<bool>("opOK");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("vak");  // the box with the focus after; 0: OK keeps it
        QTest::addColumn<int>("uitgevoerd");
        for (auto [t, naam] : {std::pair{Toetsen::Afdruk, "afdruk"}, std::pair{Toetsen::Lijst, "lijst"},
                               std::pair{Toetsen::Batch, "batch"}}) {
            QTest::addRow("%s: enter in vak", naam) << t << false << int(Qt::Key_Return) << 2 << 0;
            QTest::addRow("%s: escape", naam) << t << false << int(Qt::Key_Escape) << 1 << 0;
            QTest::addRow("%s: escape op knop", naam) << t << true << int(Qt::Key_Escape) << 1 << 0;
        }
        QTest::newRow("afdruk: enter klikt de knop") << Toetsen::Afdruk << true << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("lijst: enter op knop doet niets") << Toetsen::Lijst << true << int(Qt::Key_Return) << 0 << 0;
        QTest::newRow("batch: enter op knop gaat door") << Toetsen::Batch << true << int(Qt::Key_Enter) << 2 << 0;
    }
    void enterEnEscape()
    {
        QFETCH(Toetsen, toetsen);
        QFETCH(bool, opOK);
        QFETCH(int, toets);
        QFETCH(int, vak);
        QFETCH(int, uitgevoerd);
        auto w = Open(toetsen);
        QVERIFY(w);
        QTest::keyClicks(w->Tekst[1], "5");
        if (opOK) w->cmdOK->setFocus();
        const int annuleringen = w->annuleringen;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(toets));
        QCOMPARE(QApplication::focusWidget(), vak ? static_cast<QWidget*>(w->Tekst[vak]) : w->cmdOK);
        QCOMPARE(w->uitgevoerd, uitgevoerd);
        QCOMPARE(w->annuleringen - annuleringen, toets == Qt::Key_Escape ? 1 : 0);
        // Escape starts again; otherwise box 1 was left, and completed.
        QCOMPARE(w->Tekst[1]->text(), QString(toets == Qt::Key_Escape ? "0001" : "0005"));
        if (vak == 2) {
            QTest::keyClicks(w->Tekst[2], "3");  // the first key in the next box replaces too
            QCOMPARE(w->Tekst[2]->text(), QString("3"));
        }
    }

    // OK completes the boxes as if left and, where the dialog checks, refuses from above to.
    void ok_data()
    {
        QTest::addColumn<bool>("vanTm");
        QTest::addColumn<QString>("van");
        QTest::addColumn<QString>("tm");
        QTest::addColumn<bool>("uitgevoerd");
        QTest::newRow("van kleiner") << true << "3" << "5" << true;
        QTest::newRow("gelijk") << true << "5" << "0005" << true;
        QTest::newRow("van groter") << true << "7" << "5" << false;
        QTest::newRow("zonder controle") << false << "7" << "5" << true;
    }
    void ok()
    {
        QFETCH(bool, vanTm);
        QFETCH(QString, van);
        QFETCH(QString, tm);
        QFETCH(bool, uitgevoerd);
        auto w = Open(Toetsen::Afdruk, vanTm);
        QVERIFY(w);
        w->Tekst[1]->setText(van);
        w->Tekst[2]->setText(tm);
        w->cmdOK->setFocus();
        w->OK();
        QCOMPARE(w->Tekst[1]->text(), van.rightJustified(4, '0'));
        QCOMPARE(w->Tekst[2]->text(), tm.rightJustified(4, '0'));
        QCOMPARE(w->uitgevoerd, uitgevoerd ? 1 : 0);
        QCOMPARE(dialogen.berichten, uitgevoerd ? QStringList() : QStringList{"Van is groter dan t/m"});
        if (!uitgevoerd) {
            QCOMPARE(QApplication::focusWidget(), w->Tekst[1]);
            QTest::keyClicks(w->Tekst[1], "2");
            QCOMPARE(w->Tekst[1]->text(), QString("2"));
        }
    }

    // The cancel button starts again when it gets the focus, by Tab as by a click.
    void annulerenBijFocus()
    {
        auto w = Open(Toetsen::Lijst);
        QVERIFY(w);
        QTest::keyClicks(w->Tekst[1], "42");
        const int voor = w->annuleringen;
        w->cmdCancel->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(w->annuleringen, voor + 1);
        QCOMPARE(w->Tekst[1]->text(), QString("0001"));
        QCOMPARE(QApplication::focusWidget(), w->Tekst[1]);
    }

    // A box left with what is no number, typed or pasted over it, gets back the number it
    // held; a number is completed. In every way with keys, left by Tab, Enter or OK.
    void geenGetal_data()
    {
        QTest::addColumn<Toetsen>("toetsen");
        QTest::addColumn<bool>("geplakt");
        QTest::addColumn<int>("weg");  // 0 Tab, 1 Enter, 2 OK
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QString>("uit");
        const std::pair<const char*, const char*> gevallen[] = {
            {"abc", "0005"}, {"12O4", "0005"}, {"+12", "0005"}, {"-5", "0005"}, {"1 2", "0005"}, {"7", "0007"}, {" 8 ", "0008"}};
        for (auto [t, naam] : {std::pair{Toetsen::Afdruk, "afdruk"}, std::pair{Toetsen::Lijst, "lijst"},
                               std::pair{Toetsen::Batch, "batch"}})
            for (bool geplakt : {false, true})
                for (int weg = 0; weg < 3; ++weg)
                    for (auto [invoer, uit] : gevallen) {
                        QString verwacht(uit);
                        if (!geplakt && t == Toetsen::Afdruk) {
                            // Typed, the print dialogs let only the digits into the box.
                            const QString cijfers = QString(invoer).remove(QRegularExpression("[^0-9]"));
                            verwacht = cijfers.isEmpty() ? QStringLiteral("0005") : cijfers.rightJustified(4, '0');
                        }
                        QTest::addRow("%s %s %s '%s'", naam, geplakt ? "geplakt" : "getypt",
                                      weg == 0 ? "tab" : weg == 1 ? "enter" : "ok", invoer)
                            << t << geplakt << weg << QString(invoer) << verwacht;
                    }
    }
    void geenGetal()
    {
        QFETCH(Toetsen, toetsen);
        QFETCH(bool, geplakt);
        QFETCH(int, weg);
        QFETCH(QString, invoer);
        QFETCH(QString, uit);
        auto w = Open(toetsen, false);
        QVERIFY(w);
        // The box's last number is the one it was completed to, not the dialog's first.
        QTest::keyClicks(w->Tekst[1], "5");
        QTest::keyClick(w->Tekst[1], Qt::Key_Tab);
        QCOMPARE(w->Tekst[1]->text(), QString("0005"));
        w->Tekst[1]->setFocus();
        QCOMPARE(QApplication::focusWidget(), w->Tekst[1]);
        if (geplakt) {
            QApplication::clipboard()->setText(invoer);
            w->Tekst[1]->selectAll();
            w->Tekst[1]->paste();
        } else {
            QTest::keyClicks(w->Tekst[1], invoer);
        }
        if (weg == 0) QTest::keyClick(w->Tekst[1], Qt::Key_Tab);
        else if (weg == 1) QTest::keyClick(w->Tekst[1], Qt::Key_Return);
        else w->OK();
        QCOMPARE(w->Tekst[1]->text(), uit);
        QCOMPARE(w->uitgevoerd, weg == 2 ? 1 : 0);
        // Box 2 was never touched: OK leaves its number as it was.
        if (weg == 2) QCOMPARE(w->Tekst[2]->text(), QString("9999"));
    }

    void selectierooster_data()
    {
        QTest::addColumn<int>("cel");  // 0 none, 1 without a colour, 2 white, 3 grey, 4 light grey
        QTest::addColumn<bool>("grijs");
        QTest::newRow("geen cel") << 0 << false;
        QTest::newRow("geen kleur") << 1 << false;
        QTest::newRow("wit") << 2 << false;
        QTest::newRow("grijs") << 3 << true;
        QTest::newRow("lichtgrijs") << 4 << false;
    }
    void selectierooster()
    {
        QFETCH(int, cel);
        QFETCH(bool, grijs);
        kk::Selectierooster g;
        g.setRowCount(2);
        g.setColumnCount(3);
        if (cel > 0) {
            auto* item = new QTableWidgetItem(QStringLiteral("x"));
            const QColor kleuren[] = {QColor(), QColor(), QColor(255, 255, 255), QColor(128, 128, 128), QColor(192, 192, 192)};
            if (cel > 1) item->setBackground(kleuren[cel]);
            g.setItem(0, 1, item);
        }
        QCOMPARE(g.IsGrijs(0, 1), grijs);
        QCOMPARE(kk::Selectierooster::IsGrijs(g.item(0, 1)), grijs);
        // A row selected is grey in every cell, the cells it lacked made; unselected, white.
        g.ZetGeselecteerd(0, true);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(g.IsGrijs(0, k));
            QCOMPARE(g.item(0, k)->background().color(), QColor(128, 128, 128));
        }
        QCOMPARE(g.item(0, 1)->text(), QString(cel > 0 ? "x" : ""));
        QVERIFY(!g.IsGrijs(1, 0));
        g.ZetGeselecteerd(0, false);
        for (int k = 0; k < 3; ++k) QCOMPARE(g.item(0, k)->background().color(), QColor(255, 255, 255));
        QVERIFY(!g.IsGrijs(0, 1));
    }
};

KK_TESTSUITE(tst_bereikvenster, TstBereikvenster, Widgets)
#include "tst_bereikvenster.moc"
