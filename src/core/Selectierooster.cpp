#include "core/Selectierooster.h"

namespace kk {

Selectierooster::Selectierooster(QWidget* ouder) : QTableWidget(ouder) {}

void Selectierooster::ZetGeselecteerd(int rij, bool geselecteerd)
{
    for (int k = 0; k < columnCount(); ++k) {
        QTableWidgetItem* cel = item(rij, k);
        if (!cel) setItem(rij, k, cel = new QTableWidgetItem);
        cel->setBackground(Kleur(geselecteerd));
    }
}

bool Selectierooster::IsGrijs(int rij, int kolom) const { return IsGrijs(item(rij, kolom)); }

bool Selectierooster::IsGrijs(const QTableWidgetItem* cel)
{
    return cel && cel->background().style() != Qt::NoBrush && cel->background().color() == Grijs();
}

} // namespace kk
