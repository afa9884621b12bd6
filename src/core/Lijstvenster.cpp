/*
 * Implements the list window: a table whose hidden row 0 holds the captions, with the header
 * copying them, and whose column widths are kept both as described twips and as on-screen pixels.
 * ZetKolommen reads each description into `breedtes` and `uitlijningen`, sizes the columns, writes
 * the captions and widens the window. After that, the model's signals keep the header and the
 * widths in step as cells change. VulRijen fills many rows with those signals blocked and measures
 * each column once afterwards. Sorting uses a stable merge sort of its own. The free functions
 * work on any window named "frmLijst…" through its `Grid` and `Letter` children.
 */
#include "core/Lijstvenster.h"

#include "core/Database.h"
#include "core/Twips.h"
#include "core/Vertaal.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <memory>
#include <utility>
#include <vector>

using kk::Twips::NaarPixels;
using kk::Twips::VanPixels;

namespace kk {

namespace {

// Twips, as are all sizes here; NaarPixels converts them when a widget is sized.
constexpr int StandaardBreedte = 11775;
constexpr int StandaardHoogte = 4545;
constexpr int StandaardGrootte = 8;

// Cells without an alignment of their own take their column's, like the columns of the grid
// the lists were made for; cells filled by any means so line up.
class Kolomuitlijner : public QStyledItemDelegate {
public:
    // Keeps a pointer to the window's list rather than a copy, so it sees the alignments that
    // ZetKolommen fills in later.
    Kolomuitlijner(const QList<int>* uitlijningen, QObject* ouder)
        : QStyledItemDelegate(ouder), uitlijningen(uitlijningen) {}

protected:
    void initStyleOption(QStyleOptionViewItem* optie, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(optie, index);
        // A column past the end of the list gets code 1, which is left and vertically centred.
        if (!index.data(Qt::TextAlignmentRole).isValid())
            optie->displayAlignment = Uitlijning(uitlijningen->value(index.column(), 1));
    }

private:
    const QList<int>* uitlijningen;
};

// A cell text read as a number: blanks around it, a decimal comma or point.
bool AlsGetal(const QString& tekst, double& waarde)
{
    // Surrounding blanks are dropped, and a blank text is no number, so empty cells compare as
    // texts.
    QString t = tekst.trimmed();
    if (t.isEmpty()) return false;
    t.replace(',', '.');
    bool ok = false;
    waarde = t.toDouble(&ok);
    return ok;
}

} // namespace

Qt::Alignment Uitlijning(int code)
{
    // Code 7 gives right (6 to 8) and middle (7 % 3 is 1); code 3 gives centred and top. Codes
    // above 8 are never top.
    Qt::Alignment h = code >= 6 && code <= 8 ? Qt::AlignRight : code >= 3 && code <= 5 ? Qt::AlignHCenter : Qt::AlignLeft;
    Qt::Alignment v = code % 3 == 0 && code <= 8 ? Qt::AlignTop : code % 3 == 2 ? Qt::AlignBottom : Qt::AlignVCenter;
    return h | v;
}

QColor VbKleur(double waarde)
{
    // 33023 = 255 + 128 * 256 gives red 255, green 128, blue 0.
    auto w = static_cast<unsigned long>(waarde);
    return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
}

Lijstvenster::Lijstvenster(const QString& naam, const QString& titel, QWidget* ouder)
    : Kindvenster(naam, titel, ouder)
{
    // Lettergrootte and the list print read the font size back from this text.
    Letter = new QLabel(QString::number(StandaardGrootte), this);
    Letter->setObjectName(QStringLiteral("Letter"));
    Letter->setGeometry(0, 0, NaarPixels(300), NaarPixels(300));

    // One row and no columns, so that row 0 exists from the start and can be hidden.
    Grid = new QTableWidget(1, 0, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    QFont f = Grid->font();
    f.setPointSize(StandaardGrootte);
    Grid->setFont(f);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(NaarPixels(240));
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->horizontalHeader()->setHighlightSections(false);
    // Lets a column be as narrow as its description asks, below the header's default minimum.
    Grid->horizontalHeader()->setMinimumSectionSize(1);
    Grid->setRowHidden(0, true);
    Grid->setItemDelegate(new Kolomuitlijner(&uitlijningen, Grid));
    Grid->move(0, 0);
    Grid->raise();  // the label lies under the grid

    connect(Grid->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& van, const QModelIndex& tot, const QList<int>& rollen) {
        // A colour changes no width: only texts and fonts are measured.
        if (!rollen.isEmpty() && !rollen.contains(Qt::DisplayRole) && !rollen.contains(Qt::FontRole)) return;
        // A change in row 0 is a caption change, so the header is copied again.
        if (van.row() == 0) KoppenBijwerken();
        // A changed cell can only widen its column; nothing here ever narrows one.
        for (int r = van.row(); r <= tot.row(); ++r)
            for (int k = van.column(); k <= tot.column(); ++k) Verbreed(k, Celbreedte(r, k, Grid->columnWidth(k)));
    });
    // Row 0 stays hidden however the rows are made: through this class or on the grid itself.
    connect(Grid->model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int eerste, int) {
        // Setting the row count from 0 inserts a new row 0 that is not hidden.
        if (eerste == 0) Grid->setRowHidden(0, true);
    });
    connect(Grid->model(), &QAbstractItemModel::columnsInserted, this, [this] { KoppenBijwerken(); });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int kolom) { KopGeklikt(kolom); });
    // While breedteZetten is set, the width was set by this class, so the described twips stay. If
    // a drag ends on the pixels those twips give, they also stay, keeping their exact value
    // instead of a rounded one.
    connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int kolom, int, int nieuw) {
        // A width dragged by the user; the twips of the description stay while the pixels agree.
        if (!breedteZetten && kolom < breedtes.size() && NaarPixels(breedtes[kolom]) != nieuw)
            breedtes[kolom] = VanPixels(nieuw);
    });

    resize(NaarPixels(StandaardBreedte), NaarPixels(StandaardHoogte));
    Schikken();
}

void Lijstvenster::Geladen()
{
    // The label is translated with the window's captions when it opens; it must go on showing
    // the font size, which the list print reads from it.
    Letter->setText(QString::number(Grid->font().pointSize()));
    Schikken();
}

Lijstvenster::Kolom Lijstvenster::LeesKolom(const QString& beschrijving)
{
    Kolom k;
    // "72000Bedrag" gives alignment 7, width 2000 and caption "Bedrag". A first character that is
    // not a digit reads as 0, which is left and top.
    k.uitlijning = beschrijving.left(1).toInt();
    k.breedte = beschrijving.mid(1, 4).trimmed().toInt();
    k.kop = beschrijving.mid(5);
    return k;
}

void Lijstvenster::ZetKolommen(const QStringList& beschrijvingen)
{
    // Keeps only row 0, dropping every data row.
    Grid->setRowCount(1);
    Grid->setColumnCount(int(beschrijvingen.size()));
    breedtes.clear();
    uitlijningen.clear();
    for (int i = 0; i < beschrijvingen.size(); ++i) {
        Kolom k = LeesKolom(beschrijvingen[i]);
        breedtes << k.breedte;
        uitlijningen << k.uitlijning;
        // The caption written next widens the column through the dataChanged handler if it is
        // wider than this.
        ZetPixelbreedte(i, k.breedte);
        ZetTekst(0, i, k.kop);
    }
    Grid->setRowHidden(0, true);
    // columnsInserted has already copied the captions, but before row 0 held them; this copies the
    // texts written since.
    KoppenBijwerken();
    RuimVoorKolommen();
}

void Lijstvenster::RuimVoorKolommen()
{
    // The pixels the grid needs: its frame on both sides, the vertical scroll bar and every
    // column.
    int nodig = 2 * Grid->frameWidth() + Grid->verticalScrollBar()->sizeHint().width();
    for (int k = 0; k < Grid->columnCount(); ++k) nodig += Grid->columnWidth(k);
    nodig += NaarPixels(100);  // the window is that much wider than its grid
    // No wider than the main window's area, or the screen, leaves room for.
    QWidget* kader = Kindvenster::Kader(this);
    // Inside the main window, the room runs from the frame's left edge to the right edge of its
    // parent. On its own, the room is the screen's available width.
    const int rand = kader == this ? 0 : kader->contentsMargins().left() + kader->contentsMargins().right();
    int ruimte = 0;
    if (kader != this && kader->parentWidget()) ruimte = kader->parentWidget()->width() - std::max(0, kader->x());
    else if (QScreen* s = screen()) ruimte = s->availableGeometry().width();
    // Without a screen or a parent, ruimte stays 0, so nodig drops to 0 or below and nothing
    // widens.
    nodig = std::min(nodig, ruimte - rand);
    // Only widens: a window already wide enough keeps its width.
    if (nodig > Venstermaat(this).width()) ZetVensterBreedte(VanPixels(nodig));
}

void Lijstvenster::ZetVertaaldeKolommen(const QStringList& beschrijvingen)
{
    QStringList vertaald;
    for (const QString& b : beschrijvingen) {
        Kolom k = LeesKolom(b);
        try {
            k.kop = modKnikkaarten::Vertaal(k.kop, QStringLiteral("txt"), QString());
        } catch (const DbFout&) {
            // the caption stays Dutch
        }
        // The first five characters, alignment digit and width, are kept exactly as written.
        vertaald << b.left(5) + k.kop;
    }
    ZetKolommen(vertaald);
}

int Lijstvenster::Kolombreedte(int kolom) const
{
    // Columns past the description report their on-screen width converted to twips.
    if (kolom >= 0 && kolom < breedtes.size()) return breedtes[kolom];
    return kolom >= 0 && kolom < Grid->columnCount() ? VanPixels(Grid->columnWidth(kolom)) : 0;
}

void Lijstvenster::ZetPixelbreedte(int kolom, int twips)
{
    int nodig = 0;
    // Row 0 is measured too, so a column is never narrower than its caption.
    for (int r = 0; r < Grid->rowCount(); ++r) nodig = std::max(nodig, Celbreedte(r, kolom));
    // Tells the sectionResized handler that this width is not a user's drag.
    breedteZetten = true;
    Grid->setColumnWidth(kolom, std::max(NaarPixels(twips), nodig));
    breedteZetten = false;
}

int Lijstvenster::Celbreedte(int rij, int kolom, int past) const
{
    const QTableWidgetItem* item = Grid->item(rij, kolom);
    if (!item || item->text().isEmpty()) return 0;
    // Most texts are far shorter than their column: those need no measuring.
    const bool fontEigen = item->data(Qt::FontRole).isValid();
    // Quick test: if every character were the widest one and the text still fits, it fits. For
    // example, 10 characters × 9 px + 10 = 100 ≤ 120 px, so the result is 0 with no measuring.
    // This applies only to data rows in the grid's font when past is given.
    if (rij > 0 && !fontEigen && past > 0) {
        // The widest character is measured again only when the grid's font has changed.
        if (gemetenFont != Grid->font()) {
            gemetenFont = Grid->font();
            breedsteTeken = QFontMetrics(gemetenFont).maxWidth();
        }
        if (item->text().size() * breedsteTeken + 10 <= past) return 0;
    }
    if (rij == 0) {
        // The caption shows in the header, in the header's font unless the cell has its own.
        const QFont f = fontEigen ? item->font() : Grid->horizontalHeader()->font();
        const int marge = Grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Grid->horizontalHeader());
        // The header margin on both sides, plus 2 pixels.
        return QFontMetrics(f).horizontalAdvance(item->text()) + 2 * marge + 2;
    }
    // Hidden data rows take no room. Row 0 is hidden as well, but it was measured above as the
    // header.
    if (Grid->isRowHidden(rij)) return 0;
    const QFont f = fontEigen ? item->font() : Grid->font();
    const int marge = Grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid) + 1;
    return QFontMetrics(f).horizontalAdvance(item->text()) + 2 * marge + 1;
}

void Lijstvenster::Verbreed(int kolom, int pixels)
{
    // Ignores columns out of range and never narrows a column.
    if (kolom < 0 || kolom >= Grid->columnCount() || Grid->columnWidth(kolom) >= pixels) return;
    breedteZetten = true;
    Grid->setColumnWidth(kolom, pixels);
    breedteZetten = false;
}

void Lijstvenster::KolommenAanpassen()
{
    for (int k = 0; k < Grid->columnCount(); ++k) ZetPixelbreedte(k, Kolombreedte(k));
}

int Lijstvenster::Kolomuitlijning(int kolom) const { return uitlijningen.value(kolom, 1); }

void Lijstvenster::ZetAantalRijen(int rijen)
{
    // At least 1, so row 0 always stays.
    Grid->setRowCount(std::max(1, rijen));
    Grid->setRowHidden(0, true);
}

int Lijstvenster::AantalRijen() const { return Grid->rowCount(); }

int Lijstvenster::VoegRijToe(const QStringList& teksten)
{
    int rij = Grid->rowCount();
    Grid->setRowCount(rij + 1);
    // Texts beyond the last column are dropped.
    for (int k = 0; k < teksten.size() && k < Grid->columnCount(); ++k) ZetTekst(rij, k, teksten[k]);
    return rij;
}

void Lijstvenster::ZetTekst(int rij, int kolom, const QString& tekst)
{
    if (rij < 0 || kolom < 0 || rij >= Grid->rowCount() || kolom >= Grid->columnCount()) return;
    if (QTableWidgetItem* item = Grid->item(rij, kolom)) item->setText(tekst);
    else Grid->setItem(rij, kolom, new QTableWidgetItem(tekst));
}

QString Lijstvenster::Tekst(int rij, int kolom) const
{
    QTableWidgetItem* item = Grid->item(rij, kolom);
    return item ? item->text() : QString();
}

void Lijstvenster::ZetRijkleur(int rij, const QColor& kleur)
{
    for (int k = 0; k < Grid->columnCount(); ++k) ZetAchtergrond(rij, k, kleur);
}

void Lijstvenster::VulRijen(const QList<QStringList>& teksten, const QList<QColor>& kleuren)
{
    // The +1 is for row 0.
    ZetAantalRijen(int(teksten.size()) + 1);
    const int kolommen = Grid->columnCount();
    {
        // Cell by cell the model would tell the view and the width check of every single cell;
        // the view is told once, below, and each column measured once.
        const QSignalBlocker stil(Grid->model());
        // A cell is a copy of a model cell of its colour: the cells of a colour share one brush,
        // where a brush made from the colour cost an allocation per cell.
        std::vector<std::pair<QColor, std::unique_ptr<QTableWidgetItem>>> modellen;
        // A linear search over the colours seen so far. The model items belong to `modellen` and
        // are freed when this block ends, after every cell has been cloned from them.
        auto model = [&](const QColor& kleur) -> const QTableWidgetItem& {
            for (const auto& [k, item] : modellen)
                if (k == kleur) return *item;
            auto item = std::make_unique<QTableWidgetItem>(QString());
            item->setBackground(QBrush(kleur));
            return *modellen.emplace_back(kleur, std::move(item)).second;
        };
        for (int r = 0; r < teksten.size(); ++r) {
            // Rows without a colour get white, which is also what Achtergrond reports for an
            // uncoloured cell.
            const QTableWidgetItem& vorm = model(kleuren.value(r, QColor(Qt::white)));
            const QStringList& rij = teksten[r];
            for (int k = 0; k < kolommen; ++k) {
                QTableWidgetItem* item = vorm.clone();
                item->setText(k < rij.size() ? rij[k] : QString());
                Grid->setItem(r + 1, k, item);
            }
        }
    }
    // The signals were blocked, so the dataChanged handler widened nothing. Each column is
    // measured here instead, passing the widest width so far so that texts shorter than it need no
    // measuring.
    for (int k = 0; k < kolommen; ++k) {
        int breedste = 0;
        for (int r = 1; r <= teksten.size(); ++r)
            breedste = std::max(breedste, Celbreedte(r, k, std::max(breedste, Grid->columnWidth(k))));
        Verbreed(k, breedste);
    }
    // The view is told once, after the signals were blocked.
    Grid->viewport()->update();
}

void Lijstvenster::ZetAchtergrond(int rij, int kolom, const QColor& kleur)
{
    if (rij < 0 || kolom < 0 || rij >= Grid->rowCount() || kolom >= Grid->columnCount()) return;
    QTableWidgetItem* item = Grid->item(rij, kolom);
    if (!item) Grid->setItem(rij, kolom, item = new QTableWidgetItem);
    item->setBackground(kleur);
}

QColor Lijstvenster::Achtergrond(int rij, int kolom) const
{
    QTableWidgetItem* item = Grid->item(rij, kolom);
    // A cell with no brush reads as white.
    if (!item || item->background().style() == Qt::NoBrush) return QColor(Qt::white);
    return item->background().color();
}

void Lijstvenster::WisTeksten()
{
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int k = 0; k < Grid->columnCount(); ++k)
            if (QTableWidgetItem* item = Grid->item(r, k)) item->setText(QString());
}

int Lijstvenster::VergelijkCellen(const QString& a, const QString& b)
{
    double x = 0, y = 0;
    // "10" against "9" compares as the numbers 10 > 9, giving 1. "10" against "abc" compares as
    // texts, case-sensitive, by UTF-16 code.
    if (AlsGetal(a, x) && AlsGetal(b, y)) return x < y ? -1 : (x > y ? 1 : 0);
    return a.compare(b);
}

QList<int> Sorteervolgorde(const QStringList& sleutels)
{
    QList<int> volgorde;
    volgorde.reserve(sleutels.size());
    for (int i = 0; i < sleutels.size(); ++i) volgorde << i;
    // A merge sort of our own: the mixed comparison of numbers and texts is no strict order,
    // which the standard sorts may not be given. Its halves are fixed, so a column whose
    // numbers and texts compare round in a circle still comes out the same every time.
    std::function<void(int, int)> sorteer = [&](int van, int tot) {
        // A range of fewer than two keys is already in order.
        if (tot - van < 2) return;
        int midden = (van + tot) / 2;
        sorteer(van, midden);
        sorteer(midden, tot);
        QList<int> samen;
        int i = van, j = midden;
        // Takes from the right half only when its key is strictly smaller, so equal keys keep
        // their left-first order.
        while (i < midden && j < tot)
            samen << (Lijstvenster::VergelijkCellen(sleutels[volgorde[j]], sleutels[volgorde[i]]) < 0 ? volgorde[j++]
                                                                                                    : volgorde[i++]);
        while (i < midden) samen << volgorde[i++];
        while (j < tot) samen << volgorde[j++];
        for (int k = 0; k < samen.size(); ++k) volgorde[van + k] = samen[k];
    };
    sorteer(0, int(volgorde.size()));
    return volgorde;
}

void Lijstvenster::SorteerOpKolom(int kolom)
{
    int rijen = Grid->rowCount(), kolommen = Grid->columnCount();
    // Fewer than 3 rows means at most one data row, with nothing to sort.
    if (kolom < 0 || kolom >= kolommen || rijen < 3) return;
    QStringList sleutels;
    // Key i belongs to row i + 1; the order coming back uses the same offset.
    for (int r = 1; r < rijen; ++r) sleutels << Tekst(r, kolom);
    const QList<int> volgorde = Sorteervolgorde(sleutels);

    QList<QList<QTableWidgetItem*>> rijenItems;
    for (int r = 1; r < rijen; ++r) {
        QList<QTableWidgetItem*> rij;
        // takeItem leaves each cell empty until its item goes back in the new order.
        for (int k = 0; k < kolommen; ++k) rij << Grid->takeItem(r, k);
        rijenItems << rij;
    }
    for (int i = 0; i < volgorde.size(); ++i)
        for (int k = 0; k < kolommen; ++k)
            if (QTableWidgetItem* item = rijenItems[volgorde[i]][k]) Grid->setItem(i + 1, k, item);
}

void Lijstvenster::KopGeklikt(int kolom)
{
    // A current row of -1 or 0 becomes 1, so the caption row is never current.
    Grid->setCurrentCell(std::max(1, Grid->currentRow()), kolom);
    SorteerOpKolom(kolom);
}

// const_cast, since Venstermaat takes a non-const widget.
int Lijstvenster::VensterBreedte() const { return VanPixels(Venstermaat(const_cast<Lijstvenster*>(this)).width()); }
int Lijstvenster::VensterHoogte() const { return VanPixels(Venstermaat(const_cast<Lijstvenster*>(this)).height()); }

QSize Venstermaat(QWidget* venster)
{
    // Taken from the frame, which has its size at once, also before its layout has run.
    QWidget* kader = Kindvenster::Kader(venster);
    if (kader == venster) return venster->size();
    // The frame's size minus its margins, which are its border and title.
    return kader->size().shrunkBy(kader->contentsMargins());
}

void ZetVenstermaat(QWidget* venster, int breedte, int hoogte)
{
    // In the main window the frame is sized, with room for its border and title.
    QWidget* kader = Kindvenster::Kader(venster);
    QMargins m = kader == venster ? QMargins() : kader->contentsMargins();
    kader->resize(NaarPixels(breedte) + m.left() + m.right(), NaarPixels(hoogte) + m.top() + m.bottom());
}

void Lijstvenster::ZetVensterBreedte(int twips)
{
    // Only the width changes; the height is read back in twips and set again.
    ZetVenstermaat(this, twips, VensterHoogte());
    Schikken();
}

void Lijstvenster::ZetVensterHoogte(int twips)
{
    ZetVenstermaat(this, VensterBreedte(), twips);
    Schikken();
}

int Lijstvenster::Lettergrootte() const
{
    bool ok = false;
    int g = Letter->text().trimmed().toInt(&ok);
    // A label that is not a positive number gives the default of 8.
    return ok && g > 0 ? g : StandaardGrootte;
}

void Lijstvenster::resizeEvent(QResizeEvent* e)
{
    Kindvenster::resizeEvent(e);
    Schikken();
}

void Lijstvenster::Schikken()
{
    // Each side is clamped at 0 so a small window never gives the grid a negative size.
    int breedte = std::max(0, VanPixels(width()) - 100);
    int hoogte = std::max(0, VanPixels(height()) - 500);
    Grid->resize(NaarPixels(breedte), NaarPixels(hoogte));
}

void Lijstvenster::KoppenBijwerken()
{
    // Stops a call made while the copying runs from starting over again.
    if (bijwerken) return;
    bijwerken = true;
    for (int k = 0; k < Grid->columnCount(); ++k) {
        QTableWidgetItem* kop = Grid->horizontalHeaderItem(k);
        if (!kop) Grid->setHorizontalHeaderItem(k, kop = new QTableWidgetItem);
        QTableWidgetItem* cel = Grid->item(0, k);
        kop->setText(cel ? cel->text() : QString());
        kop->setTextAlignment(Uitlijning(Kolomuitlijning(k)));
        // Only a caption cell with its own font passes that font to the header.
        if (cel && cel->data(Qt::FontRole).isValid()) kop->setFont(cel->font());
    }
    bijwerken = false;
}

bool IsLijstvenster(const QWidget* venster)
{
    // Compares the first eight characters in upper case, so "frmLijst" and "FRMLIJST" both match.
    return venster && venster->objectName().left(8).toUpper() == QLatin1String("FRMLIJST");
}

bool ZetLettergrootte(QWidget* venster, int grootte)
{
    if (!IsLijstvenster(venster)) return false;
    if (auto* letter = venster->findChild<QLabel*>(QStringLiteral("Letter"))) letter->setText(QString::number(grootte));
    auto* grid = venster->findChild<QTableWidget*>(QStringLiteral("Grid"));
    if (!grid) return true;
    for (int k = 0; k < grid->columnCount(); ++k) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            QTableWidgetItem* item = grid->item(r, k);
            // Every cell, including an empty one, gets an item, so that each cell carries the new
            // size.
            if (!item) grid->setItem(r, k, item = new QTableWidgetItem);
            // A cell keeps its own font family and style; only the size changes.
            QFont f = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
            f.setPointSize(grootte);
            item->setFont(f);
        }
    }
    QFont f = grid->font();
    f.setPointSize(grootte);
    grid->setFont(f);
    grid->resizeRowsToContents();
    // Only a Lijstvenster refits its column widths; another window with such a name keeps its
    // widths.
    if (auto* lijst = qobject_cast<Lijstvenster*>(venster)) lijst->KolommenAanpassen();
    if (grid->rowCount() > 0 && grid->columnCount() > 0)
        grid->setCurrentCell(grid->rowCount() - 1, grid->columnCount() - 1);
    return true;
}

} // namespace kk
