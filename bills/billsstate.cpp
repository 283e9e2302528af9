#include "bills/billsstate.h"

#include "bills/billlistpresses.h"
#include "bills/bills.h"
#include "bills/billwindows.h"
#include "bills/repaymentguidewindow.h"
#include "bills/transactionarchive.h"

void resetbillsstate()
{
    // Tables not built yet are left unbuilt: they hold only defaults.
    billtable.reset();
    purgedtransactiontable.reset();
    purgetargetbill = -1;
    pressedtransactionrow = noid;
    resettransactionarchive();
    resetbillwindowsstate();
    resetrepaymentguidestate();
}
