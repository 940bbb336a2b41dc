-- The hotel around the club: two floors of rooms and four stays. The tour group has further rooms, one of which has
-- left, and the billing of stay 80003 is stopped.

insert into layer (code, layer_number) values ('03', '3'), ('05', '5') on conflict do nothing;

insert into qovu_house_type (type_code, type_name, price) values
    ('01', '标准间', 380),
    ('02', '商务套房', 680)
on conflict do nothing;

insert into qovu_house (code, type_code, layer, house_no, price, phone, display) values
    ('0301', '01', '03', '301', 380, '8301', '1'),
    ('0302', '01', '03', '302', 380, '8302', '1'),
    ('0303', '01', '03', '303', 380, '8303', '1'),
    ('0305', '01', '03', '305', 380, '8305', '1'),
    ('0306', '01', '03', '306', 380, '8306', '1'),
    ('0501', '02', '05', '501', 680, '8501', '1'),
    ('0502', '02', '05', '502', 680, '8502', '1'),
    ('0503', '02', '05', '503', 680, '8503', '1'),
    ('0505', '02', '05', '505', 680, '8505', '1');

insert into kr_type (code, name) values ('01', '散客'), ('02', '团队'), ('03', '协议客户') on conflict do nothing;

insert into qovu_in (iden, house_code, in_date, out_date, house_je, server_je, addtion_je, add_bed_je, name, kr_type,
                     sex, jg, zj_type, sfz_no, come_address, send_address, work_unit, house_address, bm_flag, op_code,
                     op_date, remark, person_number, on_off_flag) values
    (80001, '0501', :days_ago_3_at_1420, null, 612, 61.2, 20, 0, '陈建国', '03',
     '1', '浙江宁波', '身份证', '000000197001010011', '上海', '广州', '东海贸易公司', '宁波市海曙区', '0', 'qiantai',
     :days_ago_3_at_1420, '需要无烟房', 1, 'on'),
    (80002, '0301', :days_ago_2_at_1605, null, 300, 0, 0, 80, '春晖旅行团', '02',
     '0', '四川成都', '身份证', '000000198202020022', '成都', '厦门', '春晖旅行社', '成都市锦江区', '0', 'qiantai',
     :days_ago_2_at_1605, '领队周敏', 6, 'on'),
    (80003, '0502', :days_ago_4_at_2110, :days_ago_1_at_1200, 680, 68, 0, 0, '赵海', '01',
     '1', '辽宁大连', '护照', 'E00000033', '大连', '北京', null, '大连市中山区', '1', 'qiantai',
     :days_ago_4_at_2110, '预交款不足', 2, 'off'),
    (80004, '0305', :days_ago_1_at_1830, null, 380, 0, 0, 0, '林晓月', '01',
     '0', '福建福州', '身份证', '000000199004040044', '福州', '深圳', null, '福州市鼓楼区', '0', 'qiantai',
     :days_ago_1_at_1830, null, 1, 'on');

insert into qovu_in_any_house (in_iden, house_code, out_flag) values
    (80002, '0302', 'no'),
    (80002, '0303', 'out'),
    (80003, '0503', null);

insert into qovu_yjf (in_iden, max_iden, je, op_code, op_date, remark) values
    (80001, 1, 2000, 'qiantai', :days_ago_3_at_1425, '现金'),
    (80001, 2, 1500.5, 'qiantai', :days_ago_1_at_0910, '刷卡'),
    (80002, 1, 3000, 'qiantai', :days_ago_2_at_1610, '转帐'),
    (80003, 1, 1000, 'qiantai', :days_ago_4_at_2115, '现金');

insert into fy_dictionary (item_iden, fy_name, price) values
    ('01', '洗衣', 35),
    ('02', '矿泉水', 8.5),
    ('03', '会议室', 200)
on conflict do nothing;

insert into qovu_fyk (in_iden, house_code, max_iden, fy_iden, jf_unit, jf_number, remark, op_code, op_date, sum_je) values
    (80001, '0501', 1, '01', '08', 2, null, 'qiantai', :days_ago_2_at_0930, null),
    (80001, '0501', 2, '02', '01', 3, null, 'qiantai', :days_ago_2_at_2200, null),
    (80001, '0501', 3, null, null, null, '中餐厅晚餐', 'canting', :days_ago_1_at_2015, 268),
    (80002, '0301', 1, '03', '07', 2, '行前说明会', 'qiantai', :days_ago_1_at_1000, null),
    (80003, '0502', 1, null, null, null, '中餐厅宴请', 'canting', :days_ago_3_at_2040, 1880);

-- The front desk and the restaurant keep their working periods in the same log.
insert into work_log (start_time, end_time, name, app_name, computer_name, attr_name, compu_name) values
    (:days_ago_2_at_0755, :days_ago_2_at_1702, 'qiantai', '前台', 'front-1', '前台', 'front-1'),
    (:days_ago_1_at_1030, :days_ago_1_at_2135, 'canting', '餐饮', 'dining-1', '餐饮', 'dining-1');
