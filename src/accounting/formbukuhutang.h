#pragma once

#include "formbukuhutangpiutang.h"

// The payables book ("BukuHutang"), its picker over the purchase notes.
class TFormBukuHutang : public FormBukuHutangPiutang
{
    Q_OBJECT
public:
    explicit TFormBukuHutang(QWidget *parent = nullptr);
};
