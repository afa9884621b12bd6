#pragma once
// The shape tile: a catalogue shape drawn small from its end points, with its number beneath.

#include "shapes/Vormtekening.h"

#include <QWidget>

class Vormteken : public QWidget {
    Q_OBJECT
public:
    static constexpr int BreedteTwips = 1500;
    static constexpr int HoogteTwips = 960;

    explicit Vormteken(QWidget* ouder = nullptr);

    // The three values a tile takes, set in this order: Modus, Nummer, Figuur.
    QString Modus() const { return modus; }
    void ZetModus(const QString& m);
    QString Nummer() const { return nummer; }
    void ZetNummer(const QString& n);
    // For every segment its first twelve characters: X1, Y1, X2, Y2 in units of 10 twips.
    QString Figuur() const { return figuur; }
    void ZetFiguur(const QString& f);

    // Draws the tile in twips from its top left corner.
    void Teken(kk::vormen::Tekendoel& doel) const;
    // The settings of the tile's picture: the 6000 x 3000 area scaled into the tile.
    static kk::vormen::Tekeninstellingen Instellingen();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString modus, nummer, figuur;
};
