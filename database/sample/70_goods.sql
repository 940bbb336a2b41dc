-- Goods, dishes and their make-up, shifts and staff.

insert into goods (goods_iden, f_goods_iden, goods_code, goods_name, pym, is_mx, goods_unit) values
    ('01', '', '01', '生鲜', 'sx', 'N', null),
    ('0101', '01', '0101', '水果', 'sg', 'N', null),
    ('010101', '0101', '010101', '西瓜', 'xg', 'Y', '千克'),
    ('010102', '0101', '010102', '哈密瓜', 'hmg', 'Y', '千克'),
    ('010103', '0101', '010103', '葡萄', 'pt', 'Y', '千克'),
    ('0102', '01', '0102', '肉类', 'rl', 'N', null),
    ('010201', '0102', '010201', '牛腱', 'nj', 'Y', '千克'),
    ('010202', '0102', '010202', '鸡翅', 'jc', 'Y', '只'),
    ('02', '', '02', '干货调料', 'ghtl', 'N', null),
    ('0201', '02', '0201', '花生米', 'hsm', 'Y', '克'),
    ('0202', '02', '0202', '酱油', 'jy', 'Y', '毫升'),
    ('0203', '02', '0203', '蜂蜜', 'fm', 'Y', '克');

insert into dish_type (typecode, typename) values ('01', '果盘'), ('02', '凉菜'), ('03', '热食');

insert into dish (dish_code, dish_name, typecode, poscode, isspecial, discountable) values
    ('0101', '时令果盘', '01', '101', '0', 1),
    ('0102', '豪华果盘', '01', '102', '1', 0),
    ('0201', '酱牛肉', '02', '201', '0', 1),
    ('0202', '五香花生', '02', '202', '0', 1),
    ('0301', '蜜汁鸡翅', '03', '301', '0', 1);

insert into dish_detail (dish_code, goods_iden, goods_unit) values
    ('0101', '010101', '千克'),
    ('0101', '010102', '千克'),
    ('0201', '010201', '千克'),
    ('0201', '0202', '毫升'),
    ('0301', '010202', '只'),
    ('0301', '0203', '克');

insert into shift (shift_code, shift_name, d_start, d_end) values
    ('1', '晚班', '2024-01-01 18:00:00.000', '2024-01-01 23:00:00.000'),
    ('2', '夜班', '2024-01-01 23:00:00.000', '2024-01-02 04:00:00.000');

insert into dish_oper (dish_oper_code, dish_oper_name) values ('1', '陈晓'), ('2', '周敏');
