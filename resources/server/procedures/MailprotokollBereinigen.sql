-- Deletes e-mails that were delivered more than 90 days ago.
DELETE FROM KorvaneEmailBatch WHERE SuccessCode = 1 AND Modified < datetime(now(), '-90 days');
