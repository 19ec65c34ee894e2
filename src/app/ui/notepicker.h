#pragma once

#include "datagrid.h"
#include "tradetables.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

// The note picker of the correction and return windows (purchase and sales
// notes), written once: a partner list (all partners, the partner without
// name, then the named ones by name), a date with "Tampilkan Semua Tanggal",
// text searches on note columns, "Tampilkan" and the open button. A
// concrete picker only gives a NotePicker::Definition (its statements,
// columns and texts) and its modes.
//
// Rules: on showing, all dates is unticked, the first partner chosen, the
// date today and the list shown. "Tampilkan" (also Enter, a click in the
// partner list and moving through it with the keys) lists the notes of the
// date (unless all dates), of the partner (unless all) whose searched
// columns contain the trimmed texts
// (bound LIKE patterns; an empty text matches all). A user whose viewedit
// is "Tanggal Hari Aktif" keeps to the date shown (date and all dates
// disabled); all dates needs koreksipenjualan "All" besides. Ctrl+Enter,
// the open button or a double click hand the current note's key to the
// mode's opener (the window is shown modally); afterwards the list is read
// again and the cursor returns to the same row position. Esc closes.
class NotePicker : public QDialog
{
    Q_OBJECT
public:
    struct Search {
        QString label;       // "No. Bukti Toko"
        QString objectName;  // "EditNoBuktiToko"
        QString column;      // the column matched, as the list statement names it
        int limit = 20;
    };
    struct Mode {
        QString openCaption; // "Koreksi Nota Pembelian [Ctrl + Enter]"
        std::function<void(const QString &key)> open;
    };
    struct Definition {
        QString objectName;
        QString caption;
        // Named partners: Kode and Nama, ordered by name.
        QString partnersSql;
        QString allPartnersEntry;
        QString namelessEntry;
        QString namelessCode;
        // The rows: "SELECT ... FROM ... WHERE 1=1"; filters are appended.
        QString listSql;
        QString dateColumn;     // the note's date (date or date-time)
        QString partnerColumn;
        QList<Search> searches;
        QString order;          // "ORDER BY ..."
        QString keyField;       // the field the opener receives
        QList<GridColumn> columns;
        QList<Mode> modes;
        // Where pickers differ: the partner list's name, whether all dates
        // needs koreksipenjualan "All", the date shown first (the server's
        // date, " select now() ", or the workstation's), the close caption.
        QString partnerListName = QStringLiteral("DaftarSupplier");
        bool allDatesNeedsRight = true;
        bool serverToday = false;
        // Whether a user whose viewedit is "Tanggal Hari Aktif" keeps to
        // the date shown (the purchase and sales pickers).
        bool activeDayLock = true;
        QString closeCaption = QStringLiteral("Tutup [Esc]");
    };

    // A picker of one trade side's notes (sales or purchases) as far as its
    // tables tell: the named partners (Kode, Nama; Flag '0', by name), the
    // partner without name "00000", the rows `select` (over the header `h`
    // and its partner `p`) of the header LEFT JOIN the partner, filtered by
    // h.Tanggal and the partner key, handing the note's key to the opener.
    // The picker adds its texts, searches, order, columns and modes.
    static Definition tradeNotes(const TradeTables &tables, const QString &select);

    // What a listing filters by.
    struct Filter {
        std::optional<QString> partner; // none: every partner
        bool allDates = false;
        QDate date;
        QStringList searches;           // one per Definition::searches
    };
    // The listing's statement with its bound values (the benchmark runs
    // the same).
    static std::pair<QString, QVariantMap> listStatement(const Definition &definition, const Filter &filter);

    // The mode used by the next showing (an index into Definition::modes).
    void setMode(int mode);
    int mode() const { return m_mode; }

    DataGrid *list() const { return m_grid; }
    Filter filter() const;
    bool showList();
    void openCurrent();

protected:
    explicit NotePicker(Definition definition, QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;

private:
    bool fillPartners();
    void applyUserRules();
    QDate today() const;

    Definition m_def;
    int m_mode = 0;
    QListWidget *m_partners;
    QDateEdit *m_date;
    QCheckBox *m_allDates;
    QList<QLineEdit *> m_searches;
    DataGrid *m_grid;
    QPushButton *m_open;
};
