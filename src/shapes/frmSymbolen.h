#pragma once
// The shapes of one number of bends as a grid of tiles, five to a row, with a summary tile.

#include "core/Kindvenster.h"

#include <QMap>
#include <QPoint>

class QPushButton;
class QScrollBar;
class Vormteken;

class frmSymbolen : public kk::Kindvenster {
    Q_OBJECT
public:
    static constexpr int Smal = 8010, Breed = 8375, Hoogte = 5550;  // twips

    // Reads AantalDelen, the number of segments wanted, once.
    explicit frmSymbolen(QWidget* ouder = nullptr);

    QMap<int, ::Vormteken*> Vormteken;  // 0 is the hidden template
    QScrollBar* Schuif;
    QPushButton* cmdToevoegen;

    // Adds a tile after the last one.
    void Toevoegen(const QString& nummer, const QString& vormfiguur);
    void Schuif_Change(int waarde);

    // A tile's place in twips.
    QPoint Plaats(int index) const { return plaatsen.value(index); }
    int BreedteTwips() const { return breedte; }
    int AantalDelen() const { return aantalDelen; }

protected:
    void Geladen() override;

private:
    void ZetPlaats(int index, QPoint twips);
    void ZetBreedte(int twips);

    int aantalDelen;
    QString titel;
    int breedte = Smal;
    QMap<int, QPoint> plaatsen;
};
