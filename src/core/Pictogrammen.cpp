/*
 * Gives each tool-button action one picture. Knoppictogram takes the current style's standard icon
 * for the record, file and dialog actions, and draws the rest itself on a transparent 32-pixel
 * pixmap through Getekend. ZetKnopbeeld puts that icon and a tool tip on a button in place of its
 * caption. The drawn pictures are made anew at each call, and nothing is kept between calls.
 */
#include "core/Pictogrammen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace kk {

namespace {

constexpr int Pictogrammaat = 32;

// Draws a picture at 32 by 32 pixels; the icon scales it to the button.
template <typename Teken>
QIcon Getekend(Teken teken)
{
    QPixmap p(Pictogrammaat, Pictogrammaat);
    // A new QPixmap's content is undefined, so it is cleared first; the drawings leave their
    // corners uncovered.
    p.fill(Qt::transparent);
    QPainter s(&p);
    s.setRenderHint(QPainter::Antialiasing);
    teken(s);
    // Painting ends before the pixmap is copied into the icon.
    s.end();
    return QIcon(p);
}

// Each sheet is opaque white, so later sheets cover earlier ones and the order of calls decides
// which is in front.
void Blad(QPainter& s, const QRectF& r)
{
    s.setPen(QPen(QColor(60, 60, 60), 1.5));
    s.setBrush(Qt::white);
    s.drawRect(r);
}

QIcon Drukker()
{
    return Getekend([](QPainter& s) {
        // The paper in the tray (y 3 to 13) comes first, so the body from y 12 covers its lower
        // edge; the printed sheet from y 19 is drawn after, over the body's bottom at 23.
        Blad(s, QRectF(9, 3, 14, 10));
        s.setPen(QPen(QColor(60, 60, 60), 1.5));
        s.setBrush(QColor(150, 150, 160));
        s.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        Blad(s, QRectF(9, 19, 14, 10));
        s.setPen(QPen(QColor(60, 60, 60), 1));
        for (int y : {22, 25}) s.drawLine(11, y, 21, y);
        s.setBrush(QColor(40, 170, 60));
        s.setPen(Qt::NoPen);
        s.drawEllipse(QPointF(25, 15.5), 1.5, 1.5);
    });
}

QIcon Kopie()
{
    return Getekend([](QPainter& s) {
        Blad(s, QRectF(4, 3, 15, 19));
        // The front sheet is shifted 8 right and 7 down over the back one; the text lines (x 15 to
        // 24) fall inside it only.
        Blad(s, QRectF(12, 10, 15, 19));
        s.setPen(QPen(QColor(60, 60, 60), 1));
        for (int y : {15, 19, 23}) s.drawLine(15, y, 24, y);
    });
}

QIcon Pijl(bool omhoog)
{
    return Getekend([omhoog](QPainter& s) {
        QPainterPath pad;
        if (omhoog) {
            // The tip is at the top centre, the head is 24 wide along y 17, and the shaft is 10
            // wide from x 11 to 21; the down arrow mirrors this about y 16.
            pad.moveTo(16, 4); pad.lineTo(28, 17); pad.lineTo(21, 17); pad.lineTo(21, 28);
            pad.lineTo(11, 28); pad.lineTo(11, 17); pad.lineTo(4, 17);
        } else {
            pad.moveTo(16, 28); pad.lineTo(28, 15); pad.lineTo(21, 15); pad.lineTo(21, 4);
            pad.lineTo(11, 4); pad.lineTo(11, 15); pad.lineTo(4, 15);
        }
        // Closing adds the edge from the last point back to the tip, which the outline would
        // otherwise leave out.
        pad.closeSubpath();
        s.setPen(QPen(QColor(20, 70, 140), 1.5));
        s.setBrush(QColor(70, 130, 210));
        s.drawPath(pad);
    });
}

// A sheet with a bent bar: the file for the bending machine.
QIcon Machine()
{
    return Getekend([](QPainter& s) {
        Blad(s, QRectF(5, 2, 22, 28));
        QPainterPath staaf;
        staaf.moveTo(9, 24); staaf.lineTo(9, 10); staaf.lineTo(23, 10); staaf.lineTo(23, 24);
        s.setPen(QPen(QColor(170, 60, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The bar is an open path; without NoBrush the space between its two ends would be filled.
        s.setBrush(Qt::NoBrush);
        s.drawPath(staaf);
    });
}

QIcon Etiket()
{
    return Getekend([](QPainter& s) {
        QPainterPath vorm;
        // A tag pointing right, with its point at x 29, y 16; the white hole sits at x 22 on that
        // middle line.
        vorm.moveTo(3, 9); vorm.lineTo(22, 9); vorm.lineTo(29, 16); vorm.lineTo(22, 23); vorm.lineTo(3, 23);
        vorm.closeSubpath();
        s.setPen(QPen(QColor(60, 60, 60), 1.5));
        s.setBrush(QColor(250, 225, 120));
        s.drawPath(vorm);
        s.setBrush(Qt::white);
        s.drawEllipse(QPointF(22, 16), 2, 2);
        s.setPen(QPen(QColor(60, 60, 60), 1));
        for (int y : {13, 16, 19}) s.drawLine(6, y, 16, y);
    });
}

QIcon Stijl(QStyle::StandardPixmap beeld)
{
    // Taken from the application's style at each call, so it follows whichever style is current.
    return QApplication::style()->standardIcon(beeld);
}

} // namespace

QIcon Knoppictogram(Knopbeeld beeld)
{
    switch (beeld) {
    case Knopbeeld::Eerste: return Stijl(QStyle::SP_MediaSkipBackward);
    case Knopbeeld::Vorige: return Stijl(QStyle::SP_MediaSeekBackward);
    case Knopbeeld::Volgende: return Stijl(QStyle::SP_MediaSeekForward);
    case Knopbeeld::Laatste: return Stijl(QStyle::SP_MediaSkipForward);
    case Knopbeeld::Nieuw: return Stijl(QStyle::SP_FileIcon);
    case Knopbeeld::Verwijderen: return Stijl(QStyle::SP_TrashIcon);
    case Knopbeeld::Zoeken: return Stijl(QStyle::SP_FileDialogContentsView);
    case Knopbeeld::Opslaan: return Stijl(QStyle::SP_DialogSaveButton);
    case Knopbeeld::OK: return Stijl(QStyle::SP_DialogOkButton);
    case Knopbeeld::Annuleren: return Stijl(QStyle::SP_DialogCancelButton);
    case Knopbeeld::Afdrukken: return Drukker();
    case Knopbeeld::Kopieren: return Kopie();
    case Knopbeeld::Omhoog: return Pijl(true);
    case Knopbeeld::Omlaag: return Pijl(false);
    case Knopbeeld::Machinebestand: return Machine();
    case Knopbeeld::Etiketten: return Etiket();
    }
    // Reached only for a value outside the listed enumerators, which gets an empty icon.
    return QIcon();
}

void ZetKnopbeeld(QAbstractButton* knop, Knopbeeld beeld, const QString& tooltip)
{
    // A null button is ignored.
    if (!knop) return;
    // The caption is cleared so that the button shows the picture alone, and the words appear only
    // in the tool tip.
    knop->setText(QString());
    knop->setIcon(Knoppictogram(beeld));
    knop->setToolTip(tooltip);
}

} // namespace kk
