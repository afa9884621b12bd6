#pragma once
// What the editor's screen tests share: the start-up values the editor reads, and opening it
// as the active window.

#include "Schermbesturing.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

namespace kk {

// The values start-up would set, with planning on and the clock on 12 March 2024.
inline void ZetEditorbegin()
{
    using namespace modKnikkaarten;
    modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
    ParameterW1.fill(0);
    ParameterW1[0] = 5;
    ParameterW1[3] = 5;
    ParameterW1[4] = 5;
    ParameterW1[9] = 10;
    ParameterW1[11] = 1;
    MetLassen = false;
    Taalcode = "NE";
    Bewerkingskleuren = {16777215, 192 * 65536 + 192 * 256 + 192, 255};
    Klok::Zet(QDateTime(QDate(2024, 3, 12), QTime(10, 0)));
}

// The tables the editor reads and writes, made with the program's own definitions.
inline QStringList Editortabellen()
{
    return {"WAARDES", "LOGBOEK", "PROJECT", "ONDERDEEL", "KNIKKAART", "DIAMETER", "NET", "SUPPORT", "STAAF", "VRACHTBRIEF"};
}

// The order numbers (BON) and the week weights (WEKEN), which the shop keeps in another system,
// as that system has them.
inline void MaakBonEnWeken()
{
    modKnikkaarten::Uitvoeren("create table BON (ID int auto_increment primary key, NUMID char(10) default '')");
    modKnikkaarten::Uitvoeren("create table WEKEN (ID int auto_increment primary key, NUMID char(10) default '', "
                              "OMSCH char(10) default '', GEWICHT decimal(12,2) default 0)");
}

// A control of the editor by its object name: the name, and "_" and the index for a control
// of an array.
template <class W = QWidget>
W* Deel(const QObject* scherm, const QString& naam, int index = -1)
{
    W* w = scherm->findChild<W*>(index < 0 ? naam : naam + '_' + QString::number(index));
    if (!w) qWarning("no control %s %d", qPrintable(naam), index);
    return w;
}

// The text box Tekst(index).
inline QLineEdit* Tekstbox(const QObject* scherm, int index) { return Deel<QLineEdit>(scherm, QStringLiteral("Tekst"), index); }

// The shortcut of OK on the focus presses the screen's OK button as a click that shows: it
// lands a moment later.
inline void AltO(QWidget* scherm)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QVERIFY(Deel<QPushButton>(scherm, "cmdOK")->isDown());
    QTRY_VERIFY(!Deel<QPushButton>(scherm, "cmdOK")->isDown());
}

// A new editor, shown and active, as the main window opens it.
inline frmAlgemeen* OpenEditor(std::source_location waar = std::source_location::current())
{
    auto* scherm = new frmAlgemeen;
    scherm->show();
    QApplication::setActiveWindow(scherm);
    kk::WachtTotActief(scherm, waar);
    return scherm;
}

// A new editor on the first record of project 1, gone down level by level (Ctrl+Down, then
// Ctrl+Home to the first record) to the level asked for.
inline frmAlgemeen* OpenEditorOp(int niveau, std::source_location waar = std::source_location::current())
{
    auto* scherm = OpenEditor(waar);
    const int stappen[] = {1, 101, 301, 401};
    int n = 0;
    for (int doel : {0, 1, 3, 4}) {
        if (doel == niveau) break;
        QTest::keyClick(Tekstbox(scherm, stappen[n]), Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(Tekstbox(scherm, stappen[n + 1]), Qt::Key_Home, Qt::ControlModifier);
        ++n;
    }
    return scherm;
}

} // namespace kk
