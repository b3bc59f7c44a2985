-- Gives German postcodes back the leading zero that a spreadsheet took from them.
UPDATE KorvaneCustomer
SET Zip = '0' || Zip, Modified = now()
WHERE Zip GLOB '[1-9][0-9][0-9][0-9]' AND Country IN ('Deutschland', 'DE', 'D');
