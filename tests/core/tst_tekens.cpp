// Texts counted in characters, box limits, the keys that type text, and the tool-button pictures.
#include "Testprogramma.h"

#include "core/Pictogrammen.h"
#include "core/Tekens.h"

#include <QtTest>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {
const QString Lach = QString::fromUtf8("😀");  // one character, two UTF-16 units
}

class TstTekens : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a text, its expected count in characters, a limit n and the expected cut. A
    // surrogate pair counts as one character, and a cut never leaves half of one.
    void tellenEnKnippen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("knip");
        QTest::newRow("leeg") << QString() << 0 << 3 << QString();
        QTest::newRow("gewoon") << "abcdef" << 6 << 3 << "abc";
        QTest::newRow("paar telt eens") << "a" + Lach + "b" << 3 << 2 << "a" + Lach;
        // 49 letters plus the emoji make 50 characters in 51 UTF-16 units. With n = 50 the emoji
        // is kept whole.
        QTest::newRow("paar op de grens blijft heel") << QString(49, 'a') + Lach << 50 << 50 << QString(49, 'a') + Lach;
        // Here there are 51 characters. With n = 49 the 50th character is the emoji, so both of
        // its units go and no lone high surrogate is left at the end.
        QTest::newRow("paar voorbij de grens gaat heel weg") << QString(49, 'a') + Lach + "b" << 51 << 49 << QString(49, 'a');
        QTest::newRow("alleen paren") << Lach + Lach + Lach << 3 << 2 << Lach + Lach;
        QTest::newRow("n nul") << "abc" << 3 << 0 << QString();
        QTest::newRow("n groter") << "ab" << 2 << 10 << "ab";
        // A high surrogate with no low half after it counts as a character of its own. That makes
        // 2 characters, and a cut at 1 keeps that surrogate.
        QTest::newRow("los hoog surrogaat") << QString(QChar(0xD83D)) + "x" << 2 << 1 << QString(QChar(0xD83D));
        QTest::newRow("umlaut") << QString::fromUtf8("Übersetzen") << 10 << 2 << QString::fromUtf8("Üb");
    }
    void tellenEnKnippen()
    {
        QFETCH(QString, tekst);
        QFETCH(int, aantal);
        QFETCH(int, n);
        QFETCH(QString, knip);
        QCOMPARE(kk::AantalTekens(tekst), aantal);
        QCOMPARE(kk::KnipTekens(tekst, n), knip);
    }

    // A full box of 49 characters and an emoji takes the emoji whole, however it arrives.
    void beperkTekens_data()
    {
        QTest::addColumn<QString>("manier");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("erbij");
        QTest::addColumn<QString>("verwacht");
        const QString a49 = QString(49, 'a');
        // Each case is repeated for three routes into the box: key events, insert() and a paste
        // from the clipboard.
        for (const char* m : {"typen", "insert", "plakken"}) {
            const QString manier = QString::fromLatin1(m);
            QTest::newRow(qPrintable(manier + ": paar past")) << manier << a49 << Lach << a49 + Lach;
            // The box already holds 50 characters, so the emoji is refused whole and the text
            // stays as it was.
            QTest::newRow(qPrintable(manier + ": paar past niet meer"))
                << manier << a49 + "b" << Lach << a49 + "b";
            // 48 letters plus "bc" reach the limit of 50. The emoji and the "d" after it are both
            // dropped.
            QTest::newRow(qPrintable(manier + ": teveel wordt geknipt"))
                << manier << QString(48, 'a') << "bc" + Lach + "d" << QString(48, 'a') + "bc";
        }
        // Starting from an empty box, setText gets 53 characters and keeps the first 50, with the
        // emoji still whole as the 50th.
        QTest::newRow("setText") << "setText" << QString() << a49 + Lach + "xyz" << a49 + Lach;
    }
    void beperkTekens()
    {
        QFETCH(QString, manier);
        QFETCH(QString, begin);
        QFETCH(QString, erbij);
        QFETCH(QString, verwacht);
        QLineEdit box;
        kk::BeperkTekens(&box, 50);
        QCOMPARE(kk::TekenLimiet(&box), 50);
        box.setText(begin);
        // end(false) puts the cursor after the starting text without selecting it, so typed,
        // inserted or pasted text is added at the end instead of replacing a selection.
        box.end(false);
        if (manier == "typen") {
            // Key events go to a shown, exposed box.
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            for (qsizetype i = 0; i < erbij.size(); ++i) {
                QString teken = erbij.mid(i, 1);
                // A high surrogate and its low half are sent as the text of one key event, and i++
                // skips the low half. Otherwise each half would arrive in an event of its own.
                if (erbij[i].isHighSurrogate()) teken = erbij.mid(i++, 2);
                // The key code is 0, so only the event's text carries the character.
                QKeyEvent druk(QEvent::KeyPress, 0, Qt::NoModifier, teken);
                QApplication::sendEvent(&box, &druk);
            }
        } else if (manier == "insert") {
            box.insert(erbij);
        } else if (manier == "plakken") {
            // Pasting goes through the system clipboard, so its contents are overwritten.
            QApplication::clipboard()->setText(erbij);
            box.paste();
        } else {
            box.setText(erbij);
        }
        QCOMPARE(box.text(), verwacht);
        // Whatever the route, the counted length never exceeds the limit.
        QVERIFY(kk::AantalTekens(box.text()) <= 50);
    }

    // With a limit of 5 and "abde" holding 4 characters, only one more fits. After "ab" the emoji
    // goes in and "xyz" is dropped. The cursor ends at 4 because cursorPosition counts UTF-16
    // units: a, b and the emoji's two units.
    void invoegenInHetMidden()
    {
        QLineEdit box;
        kk::BeperkTekens(&box, 5);
        box.setText("abde");
        box.setCursorPosition(2);
        box.insert(Lach + "xyz");
        QCOMPARE(box.text(), "ab" + Lach + "de");
        QCOMPARE(box.cursorPosition(), 4);
    }

    // Each row gives a key code, its modifiers as an int, the event's text, and whether
    // IsTekstToets should take it as typed text.
    void tekstToets_data()
    {
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("isTekst");
        const int geen = Qt::NoModifier, alt = Qt::AltModifier, ctrl = Qt::ControlModifier,
                  shift = Qt::ShiftModifier, groep = Qt::GroupSwitchModifier;
        QTest::newRow("letter") << int(Qt::Key_O) << geen << "o" << true;
        QTest::newRow("hoofdletter") << int(Qt::Key_O) << shift << "O" << true;
        // Alt alone makes a key a shortcut, even when the event carries a printable letter.
        QTest::newRow("Alt+O") << int(Qt::Key_O) << alt << "o" << false;
        QTest::newRow("Alt+Shift+C") << int(Qt::Key_C) << (alt | shift) << "C" << false;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << QString(QChar(3)) << false;
        QTest::newRow("Ctrl+V met letter") << int(Qt::Key_V) << ctrl << "v" << false;
        // Alt+Ctrl with a printable character counts as text. The rows that follow show that
        // Alt+Ctrl with no text or with a control character does not.
        QTest::newRow("AltGr als Alt+Ctrl") << int(Qt::Key_At) << (alt | ctrl) << "@" << true;
        QTest::newRow("AltGr euro") << int(Qt::Key_E) << (alt | ctrl) << QString::fromUtf8("€") << true;
        QTest::newRow("AltGr als groepwissel") << int(Qt::Key_At) << groep << "@" << true;
        QTest::newRow("Alt+Ctrl zonder teken") << int(Qt::Key_Delete) << (alt | ctrl) << QString() << false;
        QTest::newRow("Alt+Ctrl met stuurteken") << int(Qt::Key_C) << (alt | ctrl) << QString(QChar(3)) << false;
        // Enter, Tab, Backspace, Escape and DEL carry control characters, and none of them counts
        // as text.
        QTest::newRow("Enter") << int(Qt::Key_Return) << geen << "\r" << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << geen << "\t" << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << geen << "\b" << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << geen << QString(QChar(27)) << false;
        QTest::newRow("DEL") << int(Qt::Key_Delete) << geen << QString(QChar(0x7F)) << false;
        QTest::newRow("pijl") << int(Qt::Key_Left) << geen << QString() << false;
        QTest::newRow("F4") << int(Qt::Key_F4) << geen << QString() << false;
        QTest::newRow("spatie") << int(Qt::Key_Space) << geen << " " << true;
        QTest::newRow("komma") << int(Qt::Key_Comma) << geen << "," << true;
        QTest::newRow("cijfer op het numpad") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << true;
        // Key code 0 with only the emoji as text still counts as typing.
        QTest::newRow("emoji") << 0 << geen << Lach << true;
        QTest::newRow("umlaut") << int(Qt::Key_Udiaeresis) << geen << QString::fromUtf8("ü") << true;
    }
    void tekstToets()
    {
        QFETCH(int, toets);
        QFETCH(int, modifiers);
        QFETCH(QString, tekst);
        QFETCH(bool, isTekst);
        QKeyEvent e(QEvent::KeyPress, toets, Qt::KeyboardModifiers(modifiers), tekst);
        QCOMPARE(kk::IsTekstToets(&e), isTekst);
    }

    // One picture per action, and no two actions alike.
    void knoppictogrammen()
    {
        // Each new picture is compared with every earlier one, so any two equal pictures fail and
        // the message names the value that repeated.
        QList<QImage> gezien;
        // Every integer from Eerste to Etiketten is cast to Knopbeeld, so each value in that range
        // must give a non-null icon.
        for (int b = int(kk::Knopbeeld::Eerste); b <= int(kk::Knopbeeld::Etiketten); ++b) {
            const QIcon icoon = kk::Knoppictogram(kk::Knopbeeld(b));
            QVERIFY2(!icoon.isNull(), qPrintable(QString::number(b)));
            // Converting to ARGB32 makes the comparison independent of the pixel format the pixmap
            // came in.
            const QImage beeld = icoon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!beeld.isNull());
            for (const QImage& ander : gezien) QVERIFY2(ander != beeld, qPrintable(QString::number(b)));
            gezien << beeld;
        }
        QToolButton knop;
        // The text is set first so that the test shows ZetKnopbeeld clears it when it sets the
        // picture and tooltip.
        knop.setText("|<");
        kk::ZetKnopbeeld(&knop, kk::Knopbeeld::Eerste, "Naar de eerste");
        QVERIFY(knop.text().isEmpty());
        QVERIFY(!knop.icon().isNull());
        QCOMPARE(knop.toolTip(), "Naar de eerste");
    }
};

KK_TESTSUITE(tst_tekens, TstTekens, Widgets)
#include "tst_tekens.moc"
