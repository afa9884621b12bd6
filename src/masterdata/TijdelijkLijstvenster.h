#pragma once
// TEMPORARY: the part of the core's list-window base that these lists use, until that base is
// on main; this file goes as soon as it is merged.

#include "core/Kindvenster.h"

#include <QColor>
#include <QStringList>

class QLabel;
class QTableWidget;

namespace kk {

QColor VbKleur(double waarde);

class Lijstvenster : public Kindvenster {
    Q_OBJECT
public:
    Lijstvenster(const QString& naam, const QString& titel, QWidget* ouder = nullptr);
    QTableWidget* Grid = nullptr;
    QLabel* Letter = nullptr;
    void ZetVertaaldeKolommen(const QStringList& beschrijvingen);
    void ZetAantalRijen(int rijen);
    int AantalRijen() const;
    void ZetTekst(int rij, int kolom, const QString& tekst);
    QString Tekst(int rij, int kolom) const;
    void ZetRijkleur(int rij, const QColor& kleur);
    QColor Achtergrond(int rij, int kolom) const;
    void SorteerOpKolom(int kolom);
    int Kolombreedte(int kolom) const;
    int Kolomuitlijning(int kolom) const;
    int VensterBreedte() const;
    void ZetVensterBreedte(int twips);

protected:
    virtual void KopGeklikt(int kolom);
    void resizeEvent(QResizeEvent* e) override;

private:
    QList<int> breedtes, uitlijningen;
};

} // namespace kk
