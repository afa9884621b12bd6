#include "core/frmPrinter.h"

#include "core/Afdrukken.h"
#include "core/Globalen.h"
#include "core/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>

using kk::Twips::NaarPixels;
using kk::Twips::Plaats;

frmPrinter::frmPrinter(QWidget* ouder) : kk::Kindvenster(QStringLiteral("frmPrinter"), QStringLiteral("Printertoewijzing"), ouder)
{
    setProperty("kkVasteRand", true);
    resize(NaarPixels(4680), NaarPixels(3090));

    cmdAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setGeometry(Plaats(2400, 2520, 975, 300));
    cmdAnnuleren->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Plaats(3480, 2520, 975, 300));
    cmdOK->setAutoDefault(false);

    QWidget* vorige = cmdAnnuleren;
    for (int rol = 0; rol < modAlgemeen::AantalPrinterrollen; ++rol) {
        int y = 480 + rol * 360;
        Label[rol] = new QLabel(modAlgemeen::Printerrolnaam(rol), this);
        Label[rol]->setObjectName(QStringLiteral("Label_%1").arg(rol));
        Label[rol]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label[rol]->setGeometry(Plaats(0, y, 1335, 315));
        cboPrinter[rol] = new QComboBox(this);
        cboPrinter[rol]->setObjectName(QStringLiteral("cboPrinter_%1").arg(rol));
        cboPrinter[rol]->setEditable(false);
        cboPrinter[rol]->setGeometry(Plaats(1560, y, 3015, 315));
        setTabOrder(vorige, cboPrinter[rol]);
        vorige = cboPrinter[rol];
    }
    cboPrinter[0]->setEnabled(false);
    setTabOrder(vorige, cmdOK);

    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmPrinter::cmdAnnuleren_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrinter::cmdOK_Click);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &frmPrinter::cmdAnnuleren_Click);
    // Gaining the focus runs the cancel button's click, as it did on the dialog's first show.
    cmdAnnuleren->installEventFilter(this);
}

void frmPrinter::Geladen()
{
    cmdAnnuleren->setFocus(Qt::OtherFocusReason);
    // Offscreen or in a window not yet active the focus event may not come; the lists are
    // filled in any case.
    if (!cmdAnnuleren->hasFocus()) cmdAnnuleren_Click();
}

bool frmPrinter::eventFilter(QObject* o, QEvent* e)
{
    if (o == cmdAnnuleren && e->type() == QEvent::FocusIn) cmdAnnuleren_Click();
    return kk::Kindvenster::eventFilter(o, e);
}

void frmPrinter::cmdAnnuleren_Click()
{
    const QStringList printers = modAlgemeen::GeinstalleerdePrinters();
    for (int rol = 0; rol < modAlgemeen::AantalPrinterrollen; ++rol) {
        QComboBox* lijst = cboPrinter[rol];
        lijst->clear();
        lijst->addItems(printers);
        // With two equal names the later one is remembered, as when the printer is chosen.
        int plaats = -1;
        for (int i = 0; i < printers.size(); ++i)
            if (printers[i] == modKnikkaarten::Printernamen[rol]) plaats = i;
        lijst->setCurrentIndex(plaats >= 0 ? plaats : (printers.isEmpty() ? -1 : 0));
    }
}

void frmPrinter::cmdOK_Click()
{
    QSettings s(QStringLiteral("Knikkaarten"), QStringLiteral("Knikkaarten"));
    const QString standaard = cboPrinter[0]->currentText();
    for (int rol = 1; rol < modAlgemeen::AantalPrinterrollen; ++rol) {
        QString gekozen = cboPrinter[rol]->currentText();
        modKnikkaarten::Printernamen[rol] = gekozen;
        QString sleutel = QStringLiteral("Printers/") + modAlgemeen::Printersleutel(rol);
        // A role on the default printer keeps no key, so that it follows the printer that is
        // current at the next start.
        if (gekozen != standaard) s.setValue(sleutel, gekozen);
        else s.remove(sleutel);
    }
    s.sync();
    Kader(this)->close();
}
