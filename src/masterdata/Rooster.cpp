#include "masterdata/Rooster.h"

#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/Lijstvenster.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace kk::stamtabellen {

Qt::Alignment Uitlijning(int code)
{
    Qt::Alignment h = code >= 6 && code <= 8 ? Qt::AlignRight : code >= 3 && code <= 5 ? Qt::AlignHCenter : Qt::AlignLeft;
    Qt::Alignment v = code % 3 == 0 && code <= 8 ? Qt::AlignTop : code % 3 == 2 ? Qt::AlignBottom : Qt::AlignVCenter;
    return h | v;
}

void MaakKolommen(QTableWidget* grid, const QStringList& specs)
{
    grid->clear();
    grid->setColumnCount(int(specs.size()));
    grid->setRowCount(0);
    for (int i = 0; i < specs.size(); ++i) {
        kk::Lijstvenster::Kolom k = kk::Lijstvenster::LeesKolom(specs[i]);
        auto* kop = new QTableWidgetItem(k.kop);
        kop->setTextAlignment(Uitlijning(k.uitlijning));
        grid->setHorizontalHeaderItem(i, kop);
        grid->setColumnWidth(i, kk::Twips::NaarPixels(k.breedte));
    }
}

void ZetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst)
{
    auto* cel = grid->item(rij, kolom);
    if (!cel) {
        cel = new QTableWidgetItem;
        cel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(rij, kolom, cel);
    }
    cel->setText(tekst);
    if (auto* kop = grid->horizontalHeaderItem(kolom)) {
        Qt::Alignment a = Qt::Alignment(kop->textAlignment());
        cel->setTextAlignment(a);
    }
}

void SorteerRooster(QTableWidget* grid, int kolom)
{
    const int rijen = grid->rowCount();
    const int kolommen = grid->columnCount();
    if (kolom < 0 || kolom >= kolommen || rijen < 2) return;
    QList<QList<QTableWidgetItem*>> inhoud;
    for (int r = 0; r < rijen; ++r) {
        QList<QTableWidgetItem*> rij;
        for (int c = 0; c < kolommen; ++c) rij << grid->takeItem(r, c);
        inhoud << rij;
    }
    QStringList sleutels;
    for (const auto& rij : inhoud) sleutels << (rij[kolom] ? rij[kolom]->text() : QString());
    const QList<int> volgorde = kk::Sorteervolgorde(sleutels);
    for (int r = 0; r < rijen; ++r)
        for (int c = 0; c < kolommen; ++c) grid->setItem(r, c, inhoud[volgorde[r]][c]);
}

QString Bereik10(const QString& van, const QString& tm)
{
    return van.leftJustified(10, ' ', true) + tm.leftJustified(10, ' ', true);
}

std::pair<QString, QString> LeesBereik10(const QString& bereik)
{
    return {bereik.mid(0, 10).trimmed(), bereik.mid(10, 10).trimmed()};
}

QString Projectbereik(const QString& van, const QString& tm, int breedte)
{
    breedte = std::max(breedte, 0);
    return van.leftJustified(breedte, ' ', true) + tm.leftJustified(breedte, ' ', true);
}

std::pair<QString, QString> LeesProjectbereik(const QString& bereik, int breedte)
{
    breedte = std::max(breedte, 0);
    return {bereik.mid(0, breedte), bereik.mid(breedte, breedte)};
}

QString LaatsteTekens(const QString& tekst, int n)
{
    const QList<uint> tekens = tekst.toUcs4();
    if (n >= tekens.size()) return tekst;
    n = std::max(0, n);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(tekens.constData() + tekens.size() - n), n);
}

QString Vakbreedte(const QString& tekst, int n)
{
    const QString deel = kk::KnipTekens(tekst, n);
    return deel + QString(std::max(0, n - kk::AantalTekens(deel)), ' ');
}

bool IsTypToets(const QKeyEvent* toets)
{
    if (toets->key() == Qt::Key_Backspace) return !(toets->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    return kk::IsTekstToets(toets);
}

bool IsLosseAlttoets(const QKeyEvent* toets)
{
    const auto mods = toets->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    return mods == Qt::AltModifier && !toets->text().isEmpty();
}

void VasteRand(QWidget* venster)
{
    if (auto* kader = qobject_cast<QMdiSubWindow*>(venster->parentWidget()))
        kader->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint);
}

} // namespace kk::stamtabellen
