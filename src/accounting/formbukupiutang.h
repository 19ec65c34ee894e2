#pragma once

#include "formbukuhutangpiutang.h"

// The receivables book ("BukuPiutang"), its picker over the sales notes.
class TFormBukuPiutang : public FormBukuHutangPiutang
{
    Q_OBJECT
public:
    explicit TFormBukuPiutang(QWidget *parent = nullptr);
};
