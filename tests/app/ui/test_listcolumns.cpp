// The list windows on the common shop screen, 1366 x 768 (the offscreen
// screen of this program): the sales note's lines, the stock card, the
// item master and the sales item pick list, the receivables list. Each
// named column is whole without scrolling (its header within the grid and
// as wide as its caption and its widest text), every header can be widened
// by the user, and the window fits the screen.

#include "activeuser.h"
#include "formbarang.h"
#include "formdaftarpiutang.h"
#include "formkartustok.h"
#include "formpenjualan.h"
#include "linetable.h"
#include "picklists.h"
#include "scriptedmessages.h"
#include "sharedwindow.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString kLongCode = QStringLiteral("MINERAL600ML24BOTOL1"); // 20 characters, the most a code has

// The section showing `title`, or -1.
int section(QTableView *grid, const QString &title)
{
    const QHeaderView *header = grid->horizontalHeader();
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i) && grid->model()->headerData(i, Qt::Horizontal).toString() == title)
            return i;
    return -1;
}

// The widest text of a column as the grid's delegate draws it.
int widestText(QTableView *grid, int column)
{
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    int widest = 0;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QModelIndex index = grid->model()->index(row, column);
        widest = std::max(widest, grid->itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return widest;
}

// Every named column whole in the grid as it opens (no scrolling), and
// every header section one the user may drag wider.
void wholeColumns(QTableView *grid, const QStringList &titles)
{
    QApplication::processEvents();
    const QHeaderView *header = grid->horizontalHeader();
    // Every column can be dragged wider, but the one that takes the room
    // left (a note line's item name).
    for (int i = 0; i < header->count(); ++i)
        QVERIFY(header->sectionResizeMode(i) == QHeaderView::Interactive
                || header->sectionResizeMode(i) == QHeaderView::Stretch);
    for (const QString &title : titles) {
        const int i = section(grid, title);
        QVERIFY2(i >= 0, qPrintable(title + ": no such column"));
        const int left = header->sectionViewportPosition(i);
        const int width = header->sectionSize(i);
        QVERIFY2(left >= 0 && left + width <= grid->viewport()->width(),
                 qPrintable(QStringLiteral("%1: %2..%3 outside the grid's %4").arg(title).arg(left).arg(left + width)
                                .arg(grid->viewport()->width())));
        QVERIFY2(width >= header->sectionSizeHint(i), qPrintable(title + ": caption cut"));
        QVERIFY2(width >= widestText(grid, i), qPrintable(title + ": contents cut"));
    }
}

void fitsTheScreen(QWidget *w)
{
    QVERIFY2(w->frameGeometry().width() <= 1366 && w->frameGeometry().height() <= 768,
             qPrintable(QStringLiteral("%1 is %2 x %3").arg(w->objectName()).arg(w->frameGeometry().width())
                            .arg(w->frameGeometry().height())));
}

} // namespace

class TestListColumns : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("listcolumns")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QCOMPARE(QApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
        QString error;
        QVERIFY2(m_db.runSql(QStringLiteral(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'KARTON');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN DAN MAKANAN RINGAN');"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, Flag) VALUES ('00001','TOKO MAJU','Jl. 1','0');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, Merk) VALUES "
            "  (7,1,'AIR MINERAL DALAM KEMASAN BOTOL PLASTIK UKURAN SEDANG ISI DUA PULUH EMPAT','%1','MERK')," 
            "  (8,1,'TEH','T001','');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, hargagrosir, "
            "  gantung, harga3, stokminimal) VALUES (7,1,'',0,1234567,900,1500,0,1400,0,1300,0),"
            "  (7,2,'',0,1000,20000,36000,0,33000,0,31000,0),(8,1,'',0,5,1,2,0,2,0,2,0);"
            "INSERT INTO KartuStok (IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Keterangan, Masuk, Keluar, SisaStok) "
            "  VALUES (7,1,NOW(),1,'PB00000001','PT SUMBER AIR SEGAR SENTOSA ABADI',1234567.25,0,1234567.25),"
            "  (7,1,NOW(),2,'PJ00000001','TOKO MAJU JAYA SELALU',0,1234566.75,0.5),"
            "  (7,2,NOW(),1,'PB00000001','PT SUMBER AIR SEGAR SENTOSA ABADI',1234567.25,0,1234567.25),"
            "  (7,2,NOW(),2,'PJ00000001','TOKO MAJU JAYA SELALU',0,1234566.75,0.5);").arg(kLongCode), &error),
                 qPrintable(error));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
    }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // A line of large figures: the subtotal shows whole.
    void salesNoteLines()
    {
        ScriptedMessages messages;
        QVERIFY(m_db.runSql("UPDATE settingawal SET ubahhargajual=0, hargaaktif='HargaSistem', barangsama='Sama', "
                            "barcodemode='Input Langsung'"));
        auto *w = &sharedWindow<TFormPenjualan>();
        w->setWindowState(Qt::WindowMaximized); // as the menu opens it
        Driver::open(w);
        w->lines()->append({7, kLongCode, "AIR MINERAL DALAM KEMASAN BOTOL PLASTIK UKURAN SEDANG ISI DUA PULUH EMPAT", 2,
                            "KARTON", "36.000.000,00", "1.000,5", "12,5", "1.000.000,00"});
        fitsTheScreen(w);
        wholeColumns(Driver::find<QTableView>(w, "DBGrid1"),
                     {"Kode", "Satuan", "Harga Sat.", "Qty", "Disc(%)", "Disc(Rp)", "Subtotal"});
    }

    // The card of an item with large movements: "Keluar" and "Sisa" whole.
    void stockCard()
    {
        ScriptedMessages messages;
        TFormKartuStok w;
        Driver::open(&w);
        Driver::type(Driver::find<QLineEdit>(&w, "EditPencarian"), "AIR MINERAL");
        QTest::keyClick(Driver::find<QLineEdit>(&w, "EditPencarian"), Qt::Key_Return);
        QVERIFY(w.movementList()->rowCountAll() >= 2);
        fitsTheScreen(&w);
        wholeColumns(w.itemList(), {"Kode"});
        wholeColumns(w.movementList(), {"Tanggal", "Nota Sistem", "Jenis", "Masuk", "Keluar", "Sisa"});
    }

    // The item master's list and the sales item pick list show whole
    // codes; the pick list has a unit column, so two rows of one item
    // differ by their unit.
    void itemLists()
    {
        ScriptedMessages messages;
        TFormBarang w;
        Driver::open(&w);
        fitsTheScreen(&w);
        wholeColumns(w.list(), {"Kode"});
        w.hide();

        QList<QStringList> units;
        Driver::onNextModal([&units](QDialog *d) {
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "AIR MINERAL");
            auto *grid = Driver::find<QTableView>(d, "Daftar");
            fitsTheScreen(d);
            wholeColumns(grid, {"Kode", "Satuan", "Harga", "Stok"});
            const int unit = section(grid, "Satuan");
            for (int row = 0; unit >= 0 && row < grid->model()->rowCount(); ++row)
                units << QStringList{grid->model()->index(row, section(grid, "Kode")).data().toString(),
                                     grid->model()->index(row, unit).data().toString()};
            d->reject();
        });
        PickLists::itemWithPrices(true);
        QCOMPARE(units, (QList<QStringList>{{kLongCode, "PCS"}, {kLongCode, "KARTON"}}));
    }

    // The receivables list: "Tanggal Pembayaran" whole.
    void receivablesList()
    {
        ScriptedMessages messages;
        auto *w = &sharedWindow<TFormDaftarPiutang>();
        Driver::open(w);
        fitsTheScreen(w);
        wholeColumns(Driver::find<QTableView>(w, "Daftar"),
                     {"Tgl Jual", "Tgl Batas", "No. Sistem", "No. Bukti Toko", "Grand Total", "Sisa Piutang",
                      "Tanggal Pembayaran"});
    }
};

// The offscreen screen is the shop's 1366 x 768.
int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [{"name": "shop", "x": 0, "y": 0, "width": 1366, "height": 768,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestListColumns test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_listcolumns.moc"
