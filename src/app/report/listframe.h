#pragma once

#include "reporttemplate.h"

#include <QString>

#include <vector>

// The frame of the A4 portrait lists laid out in code: 10 mm margins; on
// every page the business name ($nama) with the page number on the right;
// on the first page the title centred in bold, and below it one
// "label : value" line per fact. The report adds its table and totals.
namespace ListFrame {

enum class PageNumber {
    Page,        // "Hal 3"
    PageOfPages, // "Hal 3 dari 12"
};

struct Fact {
    qreal y = 0;        // mm from the top of the title band
    QString label;      // printed as it stands
    QString expression; // the value, in expression syntax ("$periode")
};

// Sets up `t` as such a list titled `title` and returns its title band,
// whose height the report sets (it may add more below the facts).
ReportBand &setUp(ReportTemplate &t, const QString &title, PageNumber numbering, const std::vector<Fact> &facts = {});

} // namespace ListFrame
