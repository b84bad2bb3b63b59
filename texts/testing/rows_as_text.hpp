#pragma once
// Rows as one unambiguous text, for test expectations and readable failure messages. Each row is its line,
// its cell count in brackets, then name=value pairs: text quoted and escaped, integers after '#', reals
// after '~' in their shortest exact form. Rows are separated by " | ":
//   2[3] "Code"="k" "EN"=#5 "ES"=~1.5 | 4[3] ...
#include <string>
#include <vector>

#include "texts/csv_row.hpp"

namespace duo::testing {

std::string RowsAsText(const std::vector<CSVRow>& rows);

}  // namespace duo::testing
