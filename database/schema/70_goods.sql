-- The catering side's base data: goods, dishes and what they are made of, shifts and staff.

-- The goods catalogue: a tree of categories with the goods themselves as its leaves.
create table if not exists goods (
    goods_iden   varchar(20) not null,  -- code, which begins with that of the parent
    f_goods_iden varchar(20),           -- code of the parent, empty at the top level
    goods_code   varchar(20),           -- mnemonic code
    goods_name   varchar(40),
    pym          varchar(20),           -- pinyin initials of the name, in lower case
    is_mx        varchar(1),            -- Y goods that can go into a dish, N a category
    goods_unit   varchar(10),           -- name of the unit of measure
    primary key (goods_iden)
);
create index if not exists goods_by_parent on goods (f_goods_iden);

create table if not exists dish_type (
    typecode varchar(10) not null,
    typename varchar(30),
    primary key (typecode)
);

create table if not exists dish (
    dish_code    varchar(20) not null,  -- begins with the code of its category
    dish_name    varchar(40),
    typecode     varchar(10),           -- dish_type.typecode
    poscode      varchar(20),           -- code at the till
    isspecial    varchar(1),            -- 1 a special, 0 not
    discountable decimal(1,0),          -- 1 may be discounted, 0 not
    primary key (dish_code)
);
create index if not exists dish_by_type on dish (typecode);

-- The make-up of the dishes: one row for each goods item in a dish.
create table if not exists dish_detail (
    dish_code  varchar(20) not null,
    goods_iden varchar(20) not null,
    goods_unit varchar(10),  -- the unit in which this dish uses it
    primary key (dish_code, goods_iden)
);
create index if not exists dish_detail_by_goods on dish_detail (goods_iden);

create table if not exists shift (
    shift_code varchar(10) not null,
    shift_name varchar(40),
    d_start    timestamp,
    d_end      timestamp,
    primary key (shift_code)
);

-- The staff who take orders for dishes.
create table if not exists dish_oper (
    dish_oper_code varchar(10) not null,
    dish_oper_name varchar(20),
    primary key (dish_oper_code)
);
