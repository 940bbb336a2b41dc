-- The stock side. Other modules of the suite write these tables and know their further columns. This one reads
-- stock_base, and w_delete_data empties them all.

-- Stock on hand.
create table if not exists stock_base (
    goods_iden varchar(40),   -- goods.goods_iden
    sl         decimal(15,4)  -- quantity
);
create index if not exists stock_base_by_goods on stock_base (goods_iden);

-- Receipts.
create table if not exists stock_input (
    tool integer  -- 1 once the row is marked for clearing
);

-- The locks on receipts and on issues. Free, each holds the one row 'unlock', 0, 0.
create table if not exists stock_input_lock (state varchar(10), number_1 integer, number_2 integer);
create table if not exists stock_output_lock (state varchar(10), number_1 integer, number_2 integer);

-- Issues, adjustments, balances, prices and orders.
create table if not exists stock_output (iden decimal(18,0));
create table if not exists stock_output_tk (iden decimal(18,0));
create table if not exists stock_base_tz (iden decimal(18,0));
create table if not exists stock_base_jc (iden decimal(18,0));
create table if not exists stock_base_jc_temp (iden decimal(18,0));
create table if not exists total_table (iden decimal(18,0));
create table if not exists wl_bs (iden decimal(18,0));
create table if not exists wl_base_save (iden decimal(18,0));
create table if not exists wl_price_tj (iden decimal(18,0));
create table if not exists wl_price_yk (iden decimal(18,0));
create table if not exists op_ph (iden decimal(18,0));
create table if not exists dhd (iden decimal(18,0));
