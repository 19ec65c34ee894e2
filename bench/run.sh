#!/usr/bin/env bash
# Builds and runs the benchmarks against a private server of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
port=33063
DAGANG_DB_BUFFER_POOL=2G scripts/dbserver.sh start build/benchdb "$port"
trap 'scripts/dbserver.sh stop build/benchdb' EXIT
export QT_QPA_PLATFORM=offscreen DAGANG_TEST_HOST=127.0.0.1 DAGANG_TEST_PORT=$port
build/bin/bench_numbertext
build/bin/bench_database
build/bin/bench_items
build/bin/bench_purchases
build/bin/bench_payments
build/bin/bench_sales
build/bin/bench_consignment
build/bin/bench_books
build/bin/bench_turnover
build/bin/bench_reports
build/bin/bench_pricetable
build/bin/bench_transfer
build/bin/bench_agents
build/bin/bench_history
build/bin/bench_textprint
# Five years of trade take minutes to write: filled and measured only when
# asked for (docs/PERFORMANCE.md).
if [ "${DAGANG_BENCH_FIVE_YEARS:-0}" = 1 ]; then
  build/bin/scale_data --host 127.0.0.1 --port "$port" --database dagang_skala
  build/bin/bench_scale --host 127.0.0.1 --port "$port" --database dagang_skala
fi
