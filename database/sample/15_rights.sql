-- The module's own record, without which only the administrator could log in, and the cashiers' rights.

insert into app (code, name, app_menu_name, flag)
select '07', '夜总会', 'm_velmora_main_menu', '0'
where not exists (select 1 from app where code = '07');

-- Every cashier may work a whole shift.
insert into x_single_app_menu (userid, menu_name, app_menu_name, sys_righted, menu_text)
select cashier.userid, item.column1, 'm_velmora_main_menu', 'system', item.column2
from user_password cashier
cross join (values
    ('m_注销', '注销'),
    ('m_退出', '退出'),
    ('m_14', '计费结帐'),
    ('m_18', '结帐补打'),
    ('m_16', '交接班'),
    ('m_17', '收银员结算'),
    ('m_19', '本操作员统计'),
    ('m_3', '口令修改'),
    ('m_9', '设置保护'),
    ('m_10', '锁住系统'),
    ('m_窗口列表0', '窗口列表'),
    ('m_相关在线', '相关在线'),
    ('m_在线帮助', '在线帮助'),
    ('m_许可协议', '许可协议'),
    ('m_关于Hostavel', '关于Hostavel...')
) item
where cashier.userid <> 'system';

-- The head cashier also sees everybody's takings and keeps the prices.
insert into x_single_app_menu (userid, menu_name, app_menu_name, sys_righted, menu_text) values
    ('wangfang', 'm_20', 'm_velmora_main_menu', 'system', '操作员统计报表'),
    ('wangfang', 'm_13', 'm_velmora_main_menu', 'system', '计量单位设置'),
    ('wangfang', 'm_6', 'm_velmora_main_menu', 'system', '字典维护');

-- The suite's rights group for cashiers, which holds what every cashier may do here.
insert into qxz_group (group_id, group_name) values ('01', '收银组');
insert into qxz_menu (group_id, app_code, menu_name, menu_text)
select '01', '07', menu_name, menu_text from x_single_app_menu where userid = 'liming';
